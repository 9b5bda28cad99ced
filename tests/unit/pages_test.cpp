/*
 * Checks the two page builders as plain functions, with no window and no real files: one turns a
 * download address into the lines of the install help, the other turns a sheet folder and a file
 * test into the lines of a tile page. The file test is the seam: FakeFiles hands the builder a
 * callable that answers from a set of paths and records what was asked, so one run shows both the
 * layout and the probing. The table of folders goes through a single parameterised test, while
 * separate tests cover the probe order and the limit of 24 columns and rows.
 */
#include "core/pages.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

// The expected help text below spells this address out again, so the two must change together.
const std::string kArchive = "http://www.example.org/download/Quendralscope.zip";

// The lines of a text whose every line ends with a line feed.
std::vector<std::string> LinesOf(const std::string& text) {
    std::vector<std::string> lines;
    // The loop ends when find reports no further line feed, which drops whatever follows the last
    // one: "a\nb\n" gives a and b, but "a\nb" gives a alone.
    for (std::size_t start = 0, end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
        lines.push_back(text.substr(start, end - start));
    return lines;
}

TEST(HelpPage, WholeTextByteForByte) {
    // The raw string opens on the same line as its first tag, so there is no empty first line, and
    // it closes after a line feed, as LinesOf needs. Its indentation is part of the expected text:
    // reformatting the block breaks the test.
    const char* expected = R"(<html>
<head>
<title>Aide</title>
<meta http-equiv="Content-Type" content="text/html; charset=iso-8859-1">
</head>
<body bgcolor="#F9EDD0">
<p>&nbsp;</p><table width="75%" border="1" align="center" bgcolor="#FFFFFF" height="153">
  <tr>
    <td height="113">
      <div align="left"></div>
      <div align="left">
        <table width="100%" border="0" bgcolor="#FFCC99" align="center">
          <tr>
            <td><b><font color="#333333">Installation des cartes de Quendral BNF/Gallica</font></b></td>
          </tr>
        </table>
      </div>
      <div align="left"></div>
      <ul>
        <li>
          <div align="left"><font color="#333333">Les cartes de Quendral BNF/Gallica
            doivent &ecirc;tre t&eacute;l&eacute;charg&eacute;es pour pouvoir
            &ecirc;tre consult&eacute;es pendant votre utilisation d'Arbrelis.
            </font></div>
        </li>
        <li>
          <div align="left"><font color="#333333">Ce plugin ne prend pas en charge
            le t&eacute;l&eacute;chargement qui doit &ecirc;tre effectu&eacute;
            avec la version d'&eacute;valuation de Quendralscope.</font></div>
        </li>
      </ul>
      <div align="center">
        <p><a href="http://www.example.org/download/Quendralscope.zip">T&eacute;l&eacute;charger
          la version d'&eacute;valuation gratuite de Quendralscope</a></p>
      </div>
      <ul>
        <li>
<div align="left"><font color="#333333">L'affichage des cartes de Quendral
          BNF/Gallica t&eacute;l&eacute;charg&eacute;es avec la version d'&eacute;valuation
          n'a aucune restriction..<br>
            <br>
            </font></div>
        </li>
        <li><font color="#333333">Quendralscope offre des fonctions suppl&eacute;mentaires
          et permet d'acc&eacute;der &agrave; plus de 2000 documents BNF/Gallica.</font></li>
      </ul>
      <div align="left">
        <div align="left"> </div>
      </div>
    </td>
  </tr>
</table>
</body>
</html>
)";
    EXPECT_EQ(core::HelpPageLines(kArchive), LinesOf(expected));
}

// Repeats a few lines of the full text on their own, so that a mismatch is reported with its line
// number.
TEST(HelpPage, LinesThatAreEasyToGetWrong) {
    const auto lines = core::HelpPageLines(kArchive);
    ASSERT_EQ(lines.size(), 54u);
    struct Case {
        // Counted from one, as an editor shows it; the lookup subtracts one.
        std::size_t number;
        std::string text;
    };
    const Case cases[] = {
        {1, "<html>"},
        {21, "          <div align=\"left\"><font color=\"#333333\">Les cartes de Quendral BNF/Gallica"},
        {38, "<div align=\"left\"><font color=\"#333333\">L'affichage des cartes de Quendral"},
        {44, "        <li><font color=\"#333333\">Quendralscope offre des fonctions suppl&eacute;mentaires"},
        {48, "        <div align=\"left\"> </div>"},
        {54, "</html>"},
    };
    for (const auto& c : cases) EXPECT_EQ(lines[c.number - 1], c.text) << "line " << c.number;
    // back() needs a line with at least one character, which holds because the page has no empty
    // line.
    for (const auto& line : lines) EXPECT_NE(line.back(), ' ') << line;
}

// The address goes into the link with its ampersand unescaped, unlike a tile folder, whose
// ampersand becomes an entity on the tile page.
TEST(HelpPage, LinkTakesTheAddressAsItIs) {
    const auto lines = core::HelpPageLines("http://h/download/Quendralscope.zip?a=1&b=2");
    ASSERT_EQ(lines.size(), 54u);
    EXPECT_EQ(lines[32], "        <p><a href=\"http://h/download/Quendralscope.zip?a=1&b=2\">T&eacute;l&eacute;charger");
}

// A folder of tile files that counts and records every file test.
struct FakeFiles {
    // Full paths, compared byte for byte, so a probe that differs in case or in a doubled
    // backslash counts as a missing file.
    std::set<std::string> files;
    // Kept in call order with repeats, so its size is the number of probes and not the number of
    // different paths.
    std::vector<std::string> tested;

    core::FileTest Test() {
        // The callable holds a pointer to this object, so the object must stay in place and
        // outlive it. Call Test() on the final named variable, not on one that is copied
        // afterwards.
        return [this](const std::string& path) {
            tested.push_back(path);
            return files.count(path) > 0;
        };
    }
};

FakeFiles InFolder(const std::string& folder, const std::vector<std::string>& names) {
    FakeFiles fake;
    // Joins with a backslash of its own even when the folder already ends in one, which matches
    // the doubled backslash expected for "D:\\Tuiles\\".
    for (const auto& name : names) fake.files.insert(folder + "\\" + name);
    return fake;
}

struct TileCase {
    // Becomes part of the test's name, so it must be unique in the table and made of letters and
    // digits.
    const char* name;
    std::string folder;
    std::vector<std::string> tiles;
    // Column and row are the last indexes, counted from zero, not sizes: 1 and 1 mean a sheet of
    // two by two tiles.
    int level, lastColumn, lastRow;
    // An opening line, then one line for each tile, row by row. Two by two tiles therefore give 1
    // + 2 * 2 = 5 lines.
    std::vector<std::string> lines;
};

// GoogleTest finds this overload by argument lookup and prints the case's name in place of the raw
// bytes of the struct.
void PrintTo(const TileCase& c, std::ostream* os) { *os << c.name; }

const std::string kSheet1 = "C:\\Cartes\\Lots-BNF\\Lot1504\\F001";

// The level is the smallest of 1 to 5 whose tile 0-0 exists, or 0 when none does. The width is the
// highest column found in row 0 and the height the highest row found in column 0, so gaps are laid
// out too: tiles 0, 1, 2 and 5 give six images. The accented folder's literal is split after \xE9
// because the "e" that follows would be read as another hex digit.
const TileCase kTileCases[] = {
    {"TwoByTwoAndAHigherLevel", kSheet1, {"3-0-0.jpg", "3-1-0.jpg", "3-0-1.jpg", "3-1-1.jpg", "4-0-0.jpg"}, 3, 1, 1,
     {"<BODY><NOBR><IMG ",
      "src=\"C:\\Cartes\\Lots-BNF\\Lot1504\\F001\\3-0-0.jpg\"><IMG ",
      "src=\"C:\\Cartes\\Lots-BNF\\Lot1504\\F001\\3-1-0.jpg\"></NOBR><BR><NOBR><IMG ",
      "src=\"C:\\Cartes\\Lots-BNF\\Lot1504\\F001\\3-0-1.jpg\"><IMG ",
      "src=\"C:\\Cartes\\Lots-BNF\\Lot1504\\F001\\3-1-1.jpg\"></NOBR><BR><NOBR>"}},
    {"OnlyOneTile", kSheet1, {"2-0-0.jpg"}, 2, 0, 0,
     {"<BODY><NOBR><IMG ", "src=\"C:\\Cartes\\Lots-BNF\\Lot1504\\F001\\2-0-0.jpg\"></NOBR><BR><NOBR>"}},
    // Level 4's extra column must not leak into the level 2 page.
    {"SmallerLevelWins", kSheet1, {"4-0-0.jpg", "4-1-0.jpg", "2-0-0.jpg"}, 2, 0, 0,
     {"<BODY><NOBR><IMG ", "src=\"C:\\Cartes\\Lots-BNF\\Lot1504\\F001\\2-0-0.jpg\"></NOBR><BR><NOBR>"}},
    {"AllFiveLevels", kSheet1, {"1-0-0.jpg", "2-0-0.jpg", "3-0-0.jpg", "4-0-0.jpg", "5-0-0.jpg"}, 1, 0, 0,
     {"<BODY><NOBR><IMG ", "src=\"C:\\Cartes\\Lots-BNF\\Lot1504\\F001\\1-0-0.jpg\"></NOBR><BR><NOBR>"}},
    {"NoFirstTile", kSheet1, {}, 0, 0, 0,
     {"<BODY><NOBR><IMG ", "src=\"C:\\Cartes\\Lots-BNF\\Lot1504\\F001\\0-0-0.jpg\"></NOBR><BR><NOBR>"}},
    // With no level found the probes still run, on names beginning "0-".
    {"LevelZeroStillProbed", kSheet1, {"0-1-0.jpg"}, 0, 1, 0,
     {"<BODY><NOBR><IMG ", "src=\"C:\\Cartes\\Lots-BNF\\Lot1504\\F001\\0-0-0.jpg\"><IMG ",
      "src=\"C:\\Cartes\\Lots-BNF\\Lot1504\\F001\\0-1-0.jpg\"></NOBR><BR><NOBR>"}},
    {"GapInRowZero", kSheet1, {"1-0-0.jpg", "1-1-0.jpg", "1-2-0.jpg", "1-5-0.jpg"}, 1, 5, 0,
     {"<BODY><NOBR><IMG ",
      "src=\"C:\\Cartes\\Lots-BNF\\Lot1504\\F001\\1-0-0.jpg\"><IMG ",
      "src=\"C:\\Cartes\\Lots-BNF\\Lot1504\\F001\\1-1-0.jpg\"><IMG ",
      "src=\"C:\\Cartes\\Lots-BNF\\Lot1504\\F001\\1-2-0.jpg\"><IMG ",
      "src=\"C:\\Cartes\\Lots-BNF\\Lot1504\\F001\\1-3-0.jpg\"><IMG ",
      "src=\"C:\\Cartes\\Lots-BNF\\Lot1504\\F001\\1-4-0.jpg\"><IMG ",
      "src=\"C:\\Cartes\\Lots-BNF\\Lot1504\\F001\\1-5-0.jpg\"></NOBR><BR><NOBR>"}},
    // Width comes from row 0 alone: row 1's second tile is not shown.
    {"OneColumnTwoRows", kSheet1, {"1-0-0.jpg", "1-0-1.jpg", "1-1-1.jpg"}, 1, 0, 1,
     {"<BODY><NOBR><IMG ",
      "src=\"C:\\Cartes\\Lots-BNF\\Lot1504\\F001\\1-0-0.jpg\"></NOBR><BR><NOBR><IMG ",
      "src=\"C:\\Cartes\\Lots-BNF\\Lot1504\\F001\\1-0-1.jpg\"></NOBR><BR><NOBR>"}},
    {"EmptyMapFolder", "\\Lots-BNF\\Lot1504\\F001", {"2-0-0.jpg"}, 2, 0, 0,
     {"<BODY><NOBR><IMG ", "src=\"\\Lots-BNF\\Lot1504\\F001\\2-0-0.jpg\"></NOBR><BR><NOBR>"}},
    {"FolderEndingInBackslash", "D:\\Tuiles\\", {"2-0-0.jpg"}, 2, 0, 0,
     {"<BODY><NOBR><IMG ", "src=\"D:\\Tuiles\\\\2-0-0.jpg\"></NOBR><BR><NOBR>"}},
    // Bytes above 127 and ordinary path punctuation are left alone.
    {"AccentedFolderKeptAsItIs", "E:\\Donn\xE9" "es (1)\\F001", {"2-0-0.jpg"}, 2, 0, 0,
     {"<BODY><NOBR><IMG ", "src=\"E:\\Donn\xE9" "es (1)\\F001\\2-0-0.jpg\"></NOBR><BR><NOBR>"}},
    // Found through the raw path, shown escaped.
    {"MarkupInFolderEscaped", "C:\\A&B \"x\" <y>", {"1-0-0.jpg"}, 1, 0, 0,
     {"<BODY><NOBR><IMG ", "src=\"C:\\A&amp;B &quot;x&quot; &lt;y&gt;\\1-0-0.jpg\"></NOBR><BR><NOBR>"}},
    // A browser would take "#" for a fragment and "%" for an escape: the
    // tiles of such a folder go in as URLs, the only characters escaped.
    {"HashAndPercentGiveFileUrls", "C:\\maps #1 %41 & co\\F001", {"1-0-0.jpg", "1-1-0.jpg"}, 1, 1, 0,
     {"<BODY><NOBR><IMG ", "src=\"file:///C:/maps %231 %2541 &amp; co/F001/1-0-0.jpg\"><IMG ",
      "src=\"file:///C:/maps %231 %2541 &amp; co/F001/1-1-0.jpg\"></NOBR><BR><NOBR>"}},
    {"PercentInNetworkFolder", "\\\\serveur\\cartes%\\F001", {"2-0-0.jpg"}, 2, 0, 0,
     {"<BODY><NOBR><IMG ", "src=\"file://serveur/cartes%25/F001/2-0-0.jpg\"></NOBR><BR><NOBR>"}},
    // Without a drive, the reference that the page's own address resolves.
    {"HashInFolderWithoutDrive", "\\Cartes#2\\F001", {"2-0-0.jpg"}, 2, 0, 0,
     {"<BODY><NOBR><IMG ", "src=\"/Cartes%232/F001/2-0-0.jpg\"></NOBR><BR><NOBR>"}},
};

// Holds no state, so a case cannot see files or probes left by another.
class TilePageTest : public testing::TestWithParam<TileCase> {};

TEST_P(TilePageTest, ProbesAndLaysOutTiles) {
    const TileCase& c = GetParam();
    // A named variable, because the callable made from it on the next line points back into it.
    FakeFiles fake = InFolder(c.folder, c.tiles);
    const core::TilePage page = core::BuildTilePage(c.folder, fake.Test());
    EXPECT_EQ(page.TileLevel, c.level);
    EXPECT_EQ(page.LastTileColumn, c.lastColumn);
    EXPECT_EQ(page.LastTileRow, c.lastRow);
    EXPECT_EQ(page.Lines, c.lines);
    // At most 5 level probes, 24 column probes and 24 row probes.
    EXPECT_LE(fake.tested.size(), 53u);
}

// Names each instance after its table row, so a failure shows the case and not an index.
INSTANTIATE_TEST_SUITE_P(Folders, TilePageTest, testing::ValuesIn(kTileCases),
                         [](const testing::TestParamInfo<TileCase>& info) { return info.param.name; });

// With no file present nothing can end the search early, so the whole sequence of probes shows.
TEST(TilePage, ProbeNamesAndOrder) {
    FakeFiles fake;
    core::BuildTilePage("C:\\S", fake.Test());
    // Levels are tested from 5 down to 1, and the search does not stop at a hit, which is how a
    // smaller level replaces a larger one.
    std::vector<std::string> expected = {"C:\\S\\5-0-0.jpg", "C:\\S\\4-0-0.jpg", "C:\\S\\3-0-0.jpg",
                                         "C:\\S\\2-0-0.jpg", "C:\\S\\1-0-0.jpg"};
    // Both loops start at 0, so tile 0-0-0 is tested twice, once as a column and once as a row.
    for (int i = 0; i <= 23; ++i) expected.push_back("C:\\S\\0-" + std::to_string(i) + "-0.jpg");
    for (int j = 0; j <= 23; ++j) expected.push_back("C:\\S\\0-0-" + std::to_string(j) + ".jpg");
    EXPECT_EQ(fake.tested, expected);
}

TEST(TilePage, WideSheetStopsAtColumn23) {
    std::vector<std::string> rowZero;
    // Thirty tiles exist, but columns 24 to 29 lie beyond the last probe and must not widen the
    // page.
    for (int i = 0; i < 30; ++i) rowZero.push_back("1-" + std::to_string(i) + "-0.jpg");
    FakeFiles fake = InFolder(kSheet1, rowZero);
    const core::TilePage page = core::BuildTilePage(kSheet1, fake.Test());
    EXPECT_EQ(page.LastTileColumn, 23);
    EXPECT_EQ(page.LastTileRow, 0);
    // One opening line and 24 tiles; a wrong count stops the test before back() is used.
    ASSERT_EQ(page.Lines.size(), 25u);
    EXPECT_EQ(page.Lines.back(), "src=\"" + kSheet1 + "\\1-23-0.jpg\"></NOBR><BR><NOBR>");
    EXPECT_LE(fake.tested.size(), 53u);
}

TEST(TilePage, FullGridEndsEachRowAndOnlyTheLastTile) {
    std::vector<std::string> edges;
    // Just the top row and the left column exist, 47 different files, since tile 5-0-0 is added
    // twice. That is enough for the full size, because the inner tiles are laid out without being
    // tested.
    for (int i = 0; i <= 23; ++i) {
        edges.push_back("5-" + std::to_string(i) + "-0.jpg");
        edges.push_back("5-0-" + std::to_string(i) + ".jpg");
    }
    FakeFiles fake = InFolder(kSheet1, edges);
    const core::TilePage page = core::BuildTilePage(kSheet1, fake.Test());
    // 1 + 24 * 24 lines.
    ASSERT_EQ(page.Lines.size(), 577u);
    // Line 1 + 24 * r + 24 closes row r; the other tile lines keep the row open.
    EXPECT_EQ(page.Lines[24], "src=\"" + kSheet1 + "\\5-23-0.jpg\"></NOBR><BR><NOBR><IMG ");
    EXPECT_EQ(page.Lines[25], "src=\"" + kSheet1 + "\\5-0-1.jpg\"><IMG ");
    EXPECT_EQ(page.Lines[576], "src=\"" + kSheet1 + "\\5-23-23.jpg\"></NOBR><BR><NOBR>");
}

}  // namespace
