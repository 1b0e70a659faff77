// Draws the provisional sprite sheet (assets/sprites.png), the window icon (assets/icon.png), the desktop
// icons (assets/icons/mirandel-<size>.png) and the browser page's (mirandel-192, -512 and -maskable-512)
// with code, so the art can be rebuilt and changed without a paint program. Every run writes the same
// bytes: the only noise comes from a fixed-seed generator.
//
// Usage: spritegen <assets directory> [<docs directory>]; with the second argument it also writes
// contact-sheet.png there, every picture enlarged and captioned for review.
#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>

#include "sheet.h"
#include "ui/png.h"

using namespace spritegen;

int main(int argc, char** argv) {
    if (argc != 2 && argc != 3) {
        std::fprintf(stderr, "usage: %s <assets directory> [<docs directory for contact-sheet.png>]\n",
                     argv[0]);
        return 2;
    }
    std::string dir = argv[1];
    Image sheet = drawSheet();
    Image icon = drawIcon();
    bool written =
        mirandel::writePng(sheet, dir + "/sprites.png") && mirandel::writePng(icon, dir + "/icon.png");
    std::error_code ec;
    std::filesystem::create_directories(dir + "/icons", ec);
    for (const SizedIcon& i : drawDesktopIcons())
        written = written &&
                  mirandel::writePng(i.image, dir + "/icons/mirandel-" + std::to_string(i.size) + ".png");
    for (const NamedIcon& i : drawPageIcons())
        written = written && mirandel::writePng(i.image, dir + "/icons/" + i.name + ".png");
    if (!written) {
        std::fprintf(stderr, "spritegen: cannot write into %s\n", dir.c_str());
        return 1;
    }
    if (argc == 3 &&
        !mirandel::writePng(drawContactSheet(sheet, icon), std::string(argv[2]) + "/contact-sheet.png")) {
        std::fprintf(stderr, "spritegen: cannot write into %s\n", argv[2]);
        return 1;
    }
    return 0;
}
