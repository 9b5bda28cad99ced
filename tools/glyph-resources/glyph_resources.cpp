// Writes the resource script of the sheet buttons' glyphs from the button
// table itself: one bitmap named after each button, read from its file in
// the glyph folder; and, for the build, the files it embeds.
//   glyph_resources GLYPH_FOLDER SCRIPT DEPFILE
#include "core/sheet_buttons.h"

#include <fstream>
#include <iostream>
#include <string>

int main(int argc, char** argv) {
    if (argc != 4) {
        std::cerr << "usage: glyph_resources GLYPH_FOLDER SCRIPT DEPFILE\n";
        return 2;
    }
    const std::string folder = argv[1];
    std::ofstream script(argv[2]);
    std::ofstream depfile(argv[3]);
    script << "// The sheet buttons' glyphs, each named as its button.\n";
    depfile << argv[2] << ":";
    for (const core::SheetButtonEntry& button : core::SheetButtons()) {
        const std::string file = folder + "/" + button.name + ".bmp";
        script << button.name << " BITMAP \"" << file << "\"\n";
        depfile << " \\\n  " << file;
    }
    depfile << "\n";
    script.close();
    depfile.close();
    if (!script || !depfile) {
        std::cerr << "glyph_resources: cannot write " << argv[2] << " or " << argv[3] << "\n";
        return 1;
    }
    return 0;
}
