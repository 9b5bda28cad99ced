// Writes the tile page the window builds for a sheet whose tiles lie in a
// folder on disk: the window runs on the in-memory platform, which holds
// the folder's file names under sheet 1's folder in the given Windows map
// folder, and the page file is copied out with its addresses as they are.
//   tile_page_writer MAP_FOLDER TILE_FOLDER PAGE_FILE
#include "plugin/unit1.h"
#include "toolkit/memory/memory_platform.h"

#include <filesystem>
#include <fstream>
#include <iostream>

int main(int argc, char** argv) {
    if (argc != 4) {
        std::cerr << "usage: tile_page_writer MAP_FOLDER TILE_FOLDER PAGE_FILE\n";
        return 2;
    }
    const std::string mapFolder = argv[1];
    const std::string sheetFolder = mapFolder + "\\Lots-BNF\\Lot1504\\F001";
    tk::MemoryPlatform platform;
    platform.Files.Folders.insert(sheetFolder);
    for (const auto& entry : std::filesystem::directory_iterator(argv[2]))
        if (entry.is_regular_file()) platform.Files.Files[sheetFolder + "\\" + entry.path().filename().string()] = "";

    quendral::Unit1.MapFolder = mapFolder;
    quendral::Unit1.CurrentSheet = "1";
    quendral::TForm1 form(nullptr);
    tk::Application().Guarded([&form] { form.BtAffiche->UserClick(); });
    for (const std::string& box : platform.Windowing.ErrorBoxes) std::cerr << "error box: " << box << "\n";
    if (!platform.Windowing.ErrorBoxes.empty() || platform.Browser.Navigations.size() != 1) return 1;

    std::ofstream(argv[3], std::ios::binary) << platform.Files.Files[mapFolder + "\\Document.htm"];
    return 0;
}
