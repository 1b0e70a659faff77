// parkgen DESIGNS DATA: writes the collection index Z0.DAT and the parks Z1.DAT, Z2.DAT, ... into DATA from
// the *.park descriptions in DESIGNS (see park_design.h for their form).
#include <filesystem>
#include <iostream>

#include "parkgen/park_design.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: parkgen DESIGN_FOLDER DATA_FOLDER\n";
        return 2;
    }
    try {
        const mirandel::parkgen::Collection c = mirandel::parkgen::buildCollection(argv[1]);
        std::filesystem::create_directories(argv[2]);
        mirandel::parkgen::writeCollection(c, argv[2]);
        for (int i = 1; i <= c.index.count; ++i) {
            const mirandel::SlotReadResult park = mirandel::decodeSlotFile(c.parkFiles[i - 1]);
            std::cout << "Z" << i << ".DAT  " << c.index.name(i) << "  month "
                      << int(park.park->monthsElapsed) << ", funds " << park.park->funds.text()
                      << ", customers " << park.park->visitors << ", development stage "
                      << int(park.park->devStage) << "\n";
        }
    } catch (const std::exception& e) {
        std::cerr << "parkgen: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
