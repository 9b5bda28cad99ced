#include "pages.h"

#include <algorithm>
#include <charconv>
#include <string_view>

namespace core {

namespace {

// The grid never exceeds 24 by 24 tiles, whatever the folder holds.
constexpr int kMaxTileIndex = 23;

// A tile's name, "level-column-row.jpg", and what follows it on its line,
// written into a buffer of their own rather than through growing strings.
class TileText {
public:
    TileText(int level, int column, int row, std::string_view after = {}) {
        char* at = Number(text_, level);
        *at++ = '-';
        at = Number(at, column);
        *at++ = '-';
        at = Number(at, row);
        for (char c : {'.', 'j', 'p', 'g'}) *at++ = c;
        at = std::copy(after.begin(), after.end(), at);
        size_ = static_cast<std::size_t>(at - text_);
    }
    std::string_view View() const { return {text_, size_}; }

private:
    static char* Number(char* at, int number) { return std::to_chars(at, at + 11, number).ptr; }
    char text_[64];  // three numbers of any size and the longest ending
    std::size_t size_;
};

// The sheet folder comes from the registry and lands inside a double-quoted
// attribute; only the four characters that could break out of it are
// replaced, so an ordinary Windows path keeps its bytes.
std::string EscapeAttributeValue(const std::string& value) {
    std::string escaped;
    escaped.reserve(value.size());
    for (char c : value) {
        switch (c) {
            case '&': escaped += "&amp;"; break;
            case '"': escaped += "&quot;"; break;
            case '<': escaped += "&lt;"; break;
            case '>': escaped += "&gt;"; break;
            default: escaped += c; break;
        }
    }
    return escaped;
}

// A browser reads "#" in an address as the start of a fragment and "%" as
// an escape, so a path holding either goes in as a URL, with those two
// escaped and "/" for "\": a drive's or a server's path as a file URL, any
// other as the reference that the page's own file URL resolves alike. Every
// other path keeps its bytes.
std::string TileAddress(const std::string& path) {
    if (path.find_first_of("#%") == std::string::npos) return path;
    std::string url = path.size() > 1 && path[1] == ':' ? "file:///" : path.rfind("\\\\", 0) == 0 ? "file:" : "";
    for (char c : path) {
        switch (c) {
            case '\\': url += '/'; break;
            case '#': url += "%23"; break;
            case '%': url += "%25"; break;
            default: url += c; break;
        }
    }
    return url;
}

}  // namespace

std::vector<std::string> HelpPageLines(const std::string& evaluationArchiveAddress) {
    // The address is a build setting, not outside input: it goes in as it is.
    return {
        "<html>",
        "<head>",
        "<title>Aide</title>",
        "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=iso-8859-1\">",
        "</head>",
        "<body bgcolor=\"#F9EDD0\">",
        "<p>&nbsp;</p><table width=\"75%\" border=\"1\" align=\"center\" bgcolor=\"#FFFFFF\" height=\"153\">",
        "  <tr>",
        "    <td height=\"113\">",
        "      <div align=\"left\"></div>",
        "      <div align=\"left\">",
        "        <table width=\"100%\" border=\"0\" bgcolor=\"#FFCC99\" align=\"center\">",
        "          <tr>",
        "            <td><b><font color=\"#333333\">Installation des cartes de Quendral BNF/Gallica</font></b></td>",
        "          </tr>",
        "        </table>",
        "      </div>",
        "      <div align=\"left\"></div>",
        "      <ul>",
        "        <li>",
        "          <div align=\"left\"><font color=\"#333333\">Les cartes de Quendral BNF/Gallica",
        "            doivent &ecirc;tre t&eacute;l&eacute;charg&eacute;es pour pouvoir",
        "            &ecirc;tre consult&eacute;es pendant votre utilisation d'Arbrelis.",
        "            </font></div>",
        "        </li>",
        "        <li>",
        "          <div align=\"left\"><font color=\"#333333\">Ce plugin ne prend pas en charge",
        "            le t&eacute;l&eacute;chargement qui doit &ecirc;tre effectu&eacute;",
        "            avec la version d'&eacute;valuation de Quendralscope.</font></div>",
        "        </li>",
        "      </ul>",
        "      <div align=\"center\">",
        "        <p><a href=\"" + evaluationArchiveAddress + "\">T&eacute;l&eacute;charger",
        "          la version d'&eacute;valuation gratuite de Quendralscope</a></p>",
        "      </div>",
        "      <ul>",
        "        <li>",
        "<div align=\"left\"><font color=\"#333333\">L'affichage des cartes de Quendral",
        "          BNF/Gallica t&eacute;l&eacute;charg&eacute;es avec la version d'&eacute;valuation",
        "          n'a aucune restriction..<br>",
        "            <br>",
        "            </font></div>",
        "        </li>",
        "        <li><font color=\"#333333\">Quendralscope offre des fonctions suppl&eacute;mentaires",
        "          et permet d'acc&eacute;der &agrave; plus de 2000 documents BNF/Gallica.</font></li>",
        "      </ul>",
        "      <div align=\"left\">",
        "        <div align=\"left\"> </div>",
        "      </div>",
        "    </td>",
        "  </tr>",
        "</table>",
        "</body>",
        "</html>",
    };
}

TilePage BuildTilePage(const std::string& sheetFolder, const FileTest& fileExists) {
    TilePage page;
    const std::string prefix = sheetFolder + "\\";
    // One path, its tile name rewritten for each probe.
    std::string path = prefix;
    auto exists = [&](int level, int column, int row) {
        path.resize(prefix.size());
        path += TileText(level, column, row).View();
        return fileExists(path);
    };

    // Every level is tried, largest first, so the smallest present one wins.
    for (int level = 5; level >= 1; --level) {
        if (exists(level, 0, 0)) page.TileLevel = level;
    }
    // A gap does not stop a probe: the highest present index wins.
    for (int i = 0; i <= kMaxTileIndex; ++i) {
        if (exists(page.TileLevel, i, 0)) page.LastTileColumn = i;
    }
    for (int j = 0; j <= kMaxTileIndex; ++j) {
        if (exists(page.TileLevel, 0, j)) page.LastTileRow = j;
    }

    // Each line break falls inside an IMG tag, so nothing stands between
    // two pictures of a row. The folder is made an address and escaped
    // once: a tile name holds nothing that either would change.
    const std::string source = "src=\"" + EscapeAttributeValue(TileAddress(prefix));
    page.Lines.reserve(1 + static_cast<std::size_t>(page.LastTileColumn + 1) * (page.LastTileRow + 1));
    page.Lines.push_back("<BODY><NOBR><IMG ");
    for (int r = 0; r <= page.LastTileRow; ++r) {
        for (int c = 0; c <= page.LastTileColumn; ++c) {
            const std::string_view ending = c < page.LastTileColumn ? "\"><IMG "
                                            : r < page.LastTileRow  ? "\"></NOBR><BR><NOBR><IMG "
                                                                    : "\"></NOBR><BR><NOBR>";
            const TileText tail(page.TileLevel, c, r, ending);
            // One allocation for the line, filled in place.
            std::string line(source.size() + tail.View().size(), '\0');
            std::copy(tail.View().begin(), tail.View().end(), std::copy(source.begin(), source.end(), line.begin()));
            page.Lines.push_back(std::move(line));
        }
    }
    return page;
}

}  // namespace core
