// Makes the game's music and sound effects from the readable sources beside this file:
//
//   construction.notes -> B_034gmw.Mid   the construction tune (title and construction screens)
//   business.notes     -> A_084gmw.Mid   the business tune (each traded month)
//   command.effect     -> S1.WAV         a command press: a soft click-chime
//   pick.effect        -> S2.WAV         a pick or adjustment: a light blip
//
// Usage: mediagen <source directory> <output directory>
// From the repository root: cmake --build build --target mediagen &&
//                           build/mediagen tools/generate/mediagen assets/media
//
// The .notes format is described in music.cpp and at the top of each .notes file, the .effect format in
// effects.cpp. Every run writes the same bytes, so the committed files can be checked against their
// sources.
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "mediagen.h"

namespace {

struct Job {
    const char* source;
    const char* output;
    std::vector<std::uint8_t> (*build)(const std::string&, const std::string&);
};

const Job kJobs[] = {
    {"construction.notes", "B_034gmw.Mid", mediagen::buildMidi},
    {"business.notes", "A_084gmw.Mid", mediagen::buildMidi},
    {"command.effect", "S1.WAV", mediagen::buildWav},
    {"pick.effect", "S2.WAV", mediagen::buildWav},
};

bool readText(const std::string& path, std::string& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream s;
    s << in.rdbuf();
    out = s.str();
    return true;
}

bool writeBytes(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    return bool(out.flush());
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <source directory> <output directory>\n", argv[0]);
        return 2;
    }
    const std::string from = argv[1], to = argv[2];
    for (const Job& job : kJobs) {
        std::string text;
        if (!readText(from + "/" + job.source, text)) {
            std::fprintf(stderr, "mediagen: cannot read %s/%s\n", from.c_str(), job.source);
            return 1;
        }
        std::vector<std::uint8_t> bytes;
        try {
            bytes = job.build(text, job.source);
        } catch (const mediagen::SourceError& e) {
            std::fprintf(stderr, "mediagen: %s\n", e.what());
            return 1;
        }
        if (!writeBytes(to + "/" + job.output, bytes)) {
            std::fprintf(stderr, "mediagen: cannot write %s/%s\n", to.c_str(), job.output);
            return 1;
        }
    }
    return 0;
}
