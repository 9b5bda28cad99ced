// Writes the tile page the window builds for a sheet whose tiles lie in a
// folder on disk: the window runs on the in-memory platform, which holds
// the folder's file names under sheet 1's folder in C:\Cartes, and the
// page file is copied out with its Windows paths as they are.
//   tile_page_writer TILE_FOLDER PAGE_FILE
#include "plugin/unit1.h"
#include "toolkit/memory/memory_platform.h"

#include <filesystem>
#include <fstream>
#include <iostream>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: tile_page_writer TILE_FOLDER PAGE_FILE\n";
        return 2;
    }
    const std::string sheetFolder = "C:\\Cartes\\Lots-BNF\\Lot1504\\F001";
    tk::MemoryPlatform platform;
    platform.Files.Folders.insert(sheetFolder);
    for (const auto& entry : std::filesystem::directory_iterator(argv[1]))
        if (entry.is_regular_file()) platform.Files.Files[sheetFolder + "\\" + entry.path().filename().string()] = "";

    quendral::Unit1.MapFolder = "C:\\Cartes";
    quendral::Unit1.CurrentSheet = "1";
    quendral::TForm1 form(nullptr);
    tk::Application().Guarded([&form] { form.BtAffiche->UserClick(); });
    for (const std::string& box : platform.Windowing.ErrorBoxes) std::cerr << "error box: " << box << "\n";
    if (!platform.Windowing.ErrorBoxes.empty() || platform.Browser.Navigations.size() != 1) return 1;

    std::ofstream(argv[2], std::ios::binary) << platform.Files.Files["C:\\Cartes\\Document.htm"];
    return 0;
}
