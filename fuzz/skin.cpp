// ParseSkin on any bytes. What must hold:
// - an accepted text's first line, its carriage return dropped, is
//   "QuendralSkin 1", and its other lines but the empty ones and those that
//   begin with ";" are exactly face=, field=, text= and font=, each once;
// - the skin carries their values: the colours "#RRGGBB", the font
//   "Name,Height" with a name of 1 to 31 characters and a height of 6 to 72;
// - the skin written back in that form reads back the same;
// - a text reads the same with a comment line after it and, when it holds
//   no carriage return, with CR LF line ends.
#include "checks.h"
#include "toolkit/skin.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

bool Same(const std::optional<tk::TSkin>& a, const std::optional<tk::TSkin>& b) {
    if (!a || !b) return !a && !b;
    return a->Face == b->Face && a->Field == b->Field && a->Text == b->Text && a->Font.Name == b->Font.Name &&
           a->Font.Height == b->Font.Height;
}

std::vector<std::string> Lines(const std::string& bytes) {
    std::vector<std::string> lines;
    for (std::size_t start = 0; start <= bytes.size();) {
        std::size_t end = bytes.find('\n', start);
        if (end == std::string::npos) end = bytes.size();
        std::string line = bytes.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
        start = end + 1;
    }
    return lines;
}

// "#RRGGBB" in capitals.
std::string Capitals(std::string text) {
    for (char& c : text)
        if (c >= 'a' && c <= 'f') c = static_cast<char>(c - 'a' + 'A');
    return text;
}

std::string HexColour(tk::TColor colour) {
    static const char digits[] = "0123456789ABCDEF";
    std::string text = "#";
    for (int shift : {0, 8, 16}) {
        const unsigned part = (colour >> shift) & 0xFF;
        text += digits[part >> 4];
        text += digits[part & 0xF];
    }
    return text;
}

std::string Written(const tk::TSkin& skin) {
    return "QuendralSkin 1\nface=" + HexColour(skin.Face) + "\nfield=" + HexColour(skin.Field) +
           "\ntext=" + HexColour(skin.Text) + "\nfont=" + skin.Font.Name + "," + std::to_string(skin.Font.Height) +
           "\n";
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const std::optional<tk::TSkin> skin = tk::ParseSkin(bytes);

    Require(Same(tk::ParseSkin(bytes + "\n; a comment"), skin), "a comment line changes nothing", bytes);
    if (bytes.find('\r') == std::string::npos) {
        std::string crlf;
        for (char c : bytes) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
        Require(Same(tk::ParseSkin(crlf), skin), "CR LF line ends read alike", bytes);
    }
    if (!skin) return 0;

    const std::vector<std::string> lines = Lines(bytes);
    Require(lines[0] == "QuendralSkin 1", "the first line is the signature", bytes);
    std::map<std::string, std::string> entries;
    for (std::size_t i = 1; i < lines.size(); ++i) {
        if (lines[i].empty() || lines[i][0] == ';') continue;
        const std::size_t equals = lines[i].find('=');
        Require(equals != std::string::npos, "every other line a key and a value", lines[i]);
        Require(entries.emplace(lines[i].substr(0, equals), lines[i].substr(equals + 1)).second, "each key once",
                lines[i]);
    }
    Require(entries.size() == 4 && entries.count("face") && entries.count("field") && entries.count("text") &&
                entries.count("font"),
            "exactly the four keys", bytes);
    const std::pair<const char*, tk::TColor> colours[] = {
        {"face", skin->Face}, {"field", skin->Field}, {"text", skin->Text}};
    for (const auto& [key, colour] : colours)
        Require(Capitals(entries[key]) == HexColour(colour), "the colours as written", entries[key]);
    const std::string& font = entries["font"];
    const std::string name = skin->Font.Name;
    Require(!name.empty() && name.size() <= 31 && skin->Font.Height >= 6 && skin->Font.Height <= 72,
            "a face name of 1 to 31 characters and a height of 6 to 72", font);
    Require(font == name + "," + std::to_string(skin->Font.Height) ||
                font == name + ",0" + std::to_string(skin->Font.Height),
            "the font as written", font);
    Require(Same(tk::ParseSkin(Written(*skin)), skin), "the skin written back reads the same", Written(*skin));
    return 0;
}
