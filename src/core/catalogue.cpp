/*
 * Answers questions about the map series from three constant tables, one for list texts, one for
 * document numbers and one for the sheet grid. The sheet number links them: it is the position in
 * the first two and the stored value in the third. Finding a sheet's cell therefore means
 * searching the grid, while finding the sheet in a cell is a direct read. Nothing here changes
 * after compilation, so the functions keep no state and can be called in any order. Numbers or
 * cells outside the tables give an empty result or leave the caller's value alone, and no error is
 * thrown.
 */
#include "catalogue.h"

namespace core {

namespace {

// Position matters here, because the texts are found by index and their printed number is never
// parsed. Sheet 1 sits at index 0, so sheet 161 sits at index 160. The entry for 160 has to stay
// although that sheet does not exist, since removing it would move the 22 later sheets down by
// one. The compiler rejects a surplus entry, but a forgotten one would go unnoticed and leave a
// null pointer at the end of the array.
constexpr std::array<const char*, kSheetCount> kSheetListItems = {
    "Carte 1 : Paris",
    "Carte 2 : Beauvais",
    "Carte 3 : Amiens",
    "Carte 4 : Abbeville , Arras",
    "Carte 5 : Saint-Omer",
    "Carte 6 : Dunkerque",
    "Carte 7 : Fontainebleau , Étampes",
    "Carte 8 : Orléans",
    "Carte 9 : Gien",
    "Carte 10 : Bourges",
    "Carte 11 : La Châtre",
    "Carte 12 : Évaux-Les-Bains",
    "Carte 13 : Aubusson",
    "Carte 14 : Mauriac",
    "Carte 15 : Aurillac",
    "Carte 16 : Rodez",
    "Carte 17 : Albi",
    "Carte 18 : Castres",
    "Carte 19 : Carcassonne",
    "Carte 20 : Mont-louis , Mousset",
    "Carte 21 : Ambleteuse , Calais",
    "Carte 22 : Boulogne-sur-Mer",
    "Carte 23 : Dieppe",
    "Carte 24 : Forges-les-Eaux , Neufchâtel",
    "Carte 25 : Rouen",
    "Carte 26 : Evreux , Dreux",
    "Carte 27 : Chartres",
    "Carte 28 : Vendôme",
    "Carte 29 : Blois",
    "Carte 30 : Loches",
    "Carte 31 : Le Blanc ,  Châteauroux ,  Montmorillon",
    "Carte 32 : Le Dorat",
    "Carte 33 : Limoges",
    "Carte 34 : Tulle , Arnac , Pompadour",
    "Carte 35 : Sarlat-la-Canéda",
    "Carte 36 : Cahors",
    "Carte 37 : Montauban",
    "Carte 38 : Toulouse",
    "Carte 39 : Saint-Lizier ,  Saint-Martory , Pamiers",
    "Carte 40 : Ax-les-Thermes",
    "Carte 41 : Lille",
    "Carte 42 : Cambrai",
    "Carte 43 : Laon , Noyon",
    "Carte 44 : Soissons",
    "Carte 45 : Meaux",
    "Carte 46 : Sens",
    "Carte 47 : Auxerre",
    "Carte 48 : Vézelay , Cosne-Cours-sur-Loire",
    "Carte 49 : Nevers",
    "Carte 50 : Moulins",
    "Carte 51 : Gannat , Saint-Pourçain",
    "Carte 52 : Clermont-Ferrand",
    "Carte 53 : Brioude ,  Issoire",
    "Carte 54 : Saint-Flour",
    "Carte 55 : Mende",
    "Carte 56 : Nant , Millau",
    "Carte 57 : Lodève",
    "Carte 58 : Narbonne",
    "Carte 59 : Perpignan",
    "Carte 60 : Le Havre",
    "Carte 61 : Lisieux , Honfleur",
    "Carte 62 : Argentan , Falaise",
    "Carte 63 : Alençon",
    "Carte 64 : Le Mans",
    "Carte 65 : Tours",
    "Carte 66 : Richelieu , Saumur",
    "Carte 67 : Poitiers",
    "Carte 68 : Charroux",
    "Carte 69 : Angoulême",
    "Carte 70 : Périgueux",
    "Carte 71 : Bergerac",
    "Carte 72 : Castillonnes , Villeneuve , La Réole",
    "Carte 73 : Agen",
    "Carte 74 : Auch",
    "Carte 75 : Tarbes",
    "Carte 76 : Bagnères-de-Luchon , Barèges , Bagnères-de-Bigorre",
    "Carte 77 : Rocroi",
    "Carte 78 : Charleville-Mézières , Sedan",
    "Carte 79 : Reims",
    "Carte 80 : Châlons-sur-Marne",
    "Carte 81 : Troyes",
    "Carte 82 : Tonnerre",
    "Carte 83 : Semur-en-Auxois , Montbard",
    "Carte 84 : Autun",
    "Carte 85 : Chalon-sur-Saône",
    "Carte 86 : Mâcon",
    "Carte 87 : Lyon",
    "Carte 88 : Saint-Etienne , Saint-Marcellin",
    "Carte 89 : Le Puy",
    "Carte 90 : Viviers",
    "Carte 91 : Nîmes",
    "Carte 92 : Montpellier",
    "Carte 93 : Saint-Vaast-la-Hougue",
    "Carte 94 : Bayeux , Caen",
    "Carte 95 : Vire , Avranches",
    "Carte 96 : Mayenne",
    "Carte 97 : Laval",
    "Carte 98 : Angers",
    "Carte 99 : Mortagne",
    "Carte 100 : Luçon",
    "Carte 101 : La Rochelle",
    "Carte 102 : Saintes",
    "Carte 103 : Blaye",
    "Carte 104 : Bordeaux",
    "Carte 105 : Bazas",
    "Carte 106 : Roquefort , Mont-de-Marsan",
    "Carte 107 : Aire , Orthez",
    "Carte 108 : Pau",
    "Carte 109 : Montmédy , Longwy , Bouillon",
    "Carte 110 : Verdun",
    "Carte 111 : Toul",
    "Carte 112 : Joinville",
    "Carte 113 : Langres",
    "Carte 114 : Dijon",
    "Carte 115 : Dole , Auxonne",
    "Carte 116 : Tournus , Lons-le-Saunier",
    "Carte 117 : Bourg-en-Bresse",
    "Carte 118 : Belley",
    "Carte 119 : Grenoble",
    "Carte 120 : Valence",
    "Carte 121 : Vaison-la-Romaine",
    "Carte 122 : Avignon , Orange",
    "Carte 123 : Aix-en-Provence",
    "Carte 124 : Marseille",
    "Carte 125 : Cherbourg",
    "Carte 126 : Coutances",
    "Carte 127 : Saint-Malo , Granville",
    "Carte 128 : Dinan",
    "Carte 129 : Rennes",
    "Carte 130 : Paimboeuf , Redon",
    "Carte 131 : Nantes",
    "Carte 132 : La Roche-sur-Yon , Les Sables-d'Olonnes",
    "Carte 133 : Île-de-Ré",
    "Carte 134 : Île d'Oléron",
    "Carte 135 : Côte de Médoc",
    "Carte 136 : La Teste-de-Buch",
    "Carte 137 : Cazau",
    "Carte 138 : Vieux-Boucau-les-Bains",
    "Carte 139 : Bayonne",
    "Carte 140 : Saint-Jean-Pied-de-Port",
    "Carte 141 : Metz",
    "Carte 142 : Nancy",
    "Carte 143 : Mirecourt , Epinal",
    "Carte 144 : Luxeuil-les-Bains",
    "Carte 145 : Vesoul",
    "Carte 146 : Besançon",
    "Carte 147 : Nozeroy , Les Rousses",
    "Carte 148 : Genève , Gex",
    "Carte 149 : Montmélian",
    "Carte 150 : Barraux",
    "Carte 151 : Briançon",
    "Carte 152 : Embrun , Gap",
    "Carte 153 : Digne-les-Bains",
    "Carte 154 : Lorgues",
    "Carte 155 : Toulon",
    "Carte 156 : Tréguier",
    "Carte 157 : Uzel",
    "Carte 158 : Vannes",
    "Carte 159 : Belle-Île",
    "Carte 160 inexistante",
    "Carte 161 : Landau , Wissembourg",
    "Carte 162 : Strasbourg",
    "Carte 163 : Colmar",
    "Carte 164 : Neuf-Brisach",
    "Carte 165 : Bâle",
    "Carte 166 : Queyras , Château-ville-Vieille",
    "Carte 167 : Larche",
    "Carte 168 : Vence",
    "Carte 169 : Antibes",
    "Carte 170 : Saint-Pol-de-Léon",
    "Carte 171 : Carhaix , Plouguer , Brest",
    "Carte 172 : Quimperlé , Ile de Groix , Quimper",
    "Carte 173 : Philippsburg",
    "Carte 174 : Ouessant",
    "Carte 175 : Audierne , Rade de Brest",
    "Carte 176 : Andorre",
    "Carte 177 : Puigcerda , Prats-de-Mollo , Fort des Bains",
    "Carte 178 : Bellegarde-sur-Azès",
    "Carte 179 : Cauterets",
    "Carte 180 : Saint-Hubert",
    "Carte 181 : Luxembourg",
    "Carte 182 : Cap Camarat",
};

// Indexed by sheet number; "" where a number has no document.
constexpr std::array<const char*, kSheetCount + 1> kDocumentNumbers = {
    "", "1504", "1506", "1507", "1509", "1511", "1513", "1515", "1516", "1517",  // 0-9
    "1518", "1519", "1520", "1521", "1522", "1523", "1524", "1525", "1526", "1527",  // 10-19
    "1528", "1530", "1531", "1532", "1533", "1534", "1535", "1536", "1537", "1538",  // 20-29
    "1539", "1540", "1541", "1542", "1543", "1544", "1545", "1546", "1547", "1548",  // 30-39
    "1549", "1551", "1552", "1553", "1554", "1555", "1556", "1557", "1558", "1560",  // 40-49
    "1559", "1561", "1562", "1563", "1564", "1565", "1566", "1567", "1568", "1569",  // 50-59
    "1571", "1572", "1573", "1574", "1575", "1576", "1577", "1578", "1579", "1580",  // 60-69
    "1581", "1582", "1583", "1584", "1586", "1587", "1585", "1588", "1589", "1590",  // 70-79
    "1591", "1592", "1593", "1594", "1595", "1596", "1597", "1598", "1599", "1600",  // 80-89
    "1601", "1602", "1603", "1604", "1605", "1606", "1607", "1608", "1609", "1610",  // 90-99
    "1611", "1612", "1613", "1614", "1615", "1616", "1617", "1618", "1619", "1621",  // 100-109
    "1623", "1624", "1625", "1626", "1627", "1628", "1629", "1630", "1631", "1632",  // 110-119
    "1633", "1634", "1635", "1636", "1637", "1638", "1639", "1640", "1641", "1643",  // 120-129
    "1644", "1645", "1646", "1647", "1648", "1649", "1642", "1650", "1651", "1652",  // 130-139
    "1653", "1654", "1656", "1657", "1658", "1659", "1660", "1661", "1662", "1663",  // 140-149
    "1664", "1665", "1666", "1667", "1668", "1669", "1670", "1671", "1672", "1673",  // 150-159
    "", "1674", "1675", "1676", "1677", "1678", "1679", "1680", "1681", "1682",  // 160-169
    "1683", "1843", "1846", "1847", "1849", "1851", "1550", "1529", "1570", "1620",  // 170-179
    "1622", "1655", "1684",  // 180-182
};

// 0 marks an empty cell.
constexpr std::array<std::array<std::uint8_t, kGridColumns>, kGridRows> kSheetGrid = {{
    {{  0,   0,   0,   0,   0,   0,  21,   6,   0,   0,   0,   0,   0,   0}},  // row 1
    {{  0,   0,   0,   0,   0,   0,  22,   5,  41,   0,   0,   0,   0,   0}},  // row 2
    {{  0,   0,   0,   0,   0,   0,  23,   4,  42,  77, 180,   0,   0,   0}},  // row 3
    {{  0,   0,   0, 125,  93,  60,  24,   3,  43,  78, 109, 181,   0,   0}},  // row 4
    {{  0,   0,   0, 126,  94,  61,  25,   2,  44,  79, 110, 141, 161, 173}},  // row 5
    {{174, 170, 156, 127,  95,  62,  26,   1,  45,  80, 111, 142, 162,   0}},  // row 6
    {{175, 171, 157, 128,  96,  63,  27,   7,  46,  81, 112, 143, 163,   0}},  // row 7
    {{  0, 172, 158, 129,  97,  64,  28,   8,  47,  82, 113, 144, 164,   0}},  // row 8
    {{  0,   0, 159, 130,  98,  65,  29,   9,  48,  83, 114, 145, 165,   0}},  // row 9
    {{  0,   0, 160, 131,  99,  66,  30,  10,  49,  84, 115, 146,   0,   0}},  // row 10
    {{  0,   0,   0, 132, 100,  67,  31,  11,  50,  85, 116, 147,   0,   0}},  // row 11
    {{  0,   0,   0, 133, 101,  68,  32,  12,  51,  86, 117, 148,   0,   0}},  // row 12
    {{  0,   0,   0, 134, 102,  69,  33,  13,  52,  87, 118, 149,   0,   0}},  // row 13
    {{  0,   0,   0, 135, 103,  70,  34,  14,  53,  88, 119, 150,   0,   0}},  // row 14
    {{  0,   0,   0, 136, 104,  71,  35,  15,  54,  89, 120, 151, 166,   0}},  // row 15
    {{  0,   0,   0, 137, 105,  72,  36,  16,  55,  90, 121, 152, 167,   0}},  // row 16
    {{  0,   0,   0, 138, 106,  73,  37,  17,  56,  91, 122, 153, 168,   0}},  // row 17
    {{  0,   0,   0, 139, 107,  74,  38,  18,  57,  92, 123, 154, 169,   0}},  // row 18
    {{  0,   0,   0, 140, 108,  75,  39,  19,  58,   0, 124, 155, 182,   0}},  // row 19
    {{  0,   0,   0,   0, 179,  76,  40,  20,  59,   0,   0,   0,   0,   0}},  // row 20
    {{  0,   0,   0,   0,   0,   0, 176, 177, 178,   0,   0,   0,   0,   0}},  // row 21
}};

}  // namespace

// Hands out the table itself and not a copy. It has static storage, so the reference and the text
// pointers in it stay valid for the whole run and the caller has nothing to free.
const std::array<const char*, kSheetCount>& SheetListItems() {
    return kSheetListItems;
}

// Searches the grid row by row from the north-west corner and turns the zero-based array position
// into the one-based row and column that callers use. Each sheet from 1 to 182 stands in exactly
// one cell, so the first match is the only one. Sheet 1, for example, is found in the sixth array
// row at index 7, which gives {6, 8}. Sheet 160 has a cell as well and gives {10, 3}. The search
// reads at most 21 * 14 = 294 cells.
GridCell SheetCell(int sheet) {
    // The lower bound is needed because 0 marks empty cells in the grid: without it, a search for
    // 0 would match the first corner and return {1, 1} as if a sheet were there.
    if (sheet >= 1 && sheet <= kSheetCount) {
        for (int row = 1; row <= kGridRows; ++row) {
            for (int column = 1; column <= kGridColumns; ++column) {
                // The stored byte is widened to int before the comparison, so a large sheet number
                // is not cut down to eight bits and cannot match by accident.
                if (kSheetGrid[row - 1][column - 1] == sheet) {
                    return {row, column};
                }
            }
        }
    }
    // Rows and columns start at 1, so {0, 0} can't be mistaken for a real cell. Passing it on to
    // SheetAtCell gives an empty text.
    return {0, 0};
}

// The reverse of SheetCell, by direct indexing: row 6, column 8 gives "1", and the empty corner at
// row 1, column 1 gives "". For a sheet from 1 to 182, passing SheetCell's result here returns the
// same number as text. The cell of the missing sheet gives "160", so a text that isn't empty does
// not prove that the sheet has a document.
std::string SheetAtCell(int row, int column) {
    // This must come before the table is read, because the array's index operator does not check
    // its range and row 0 would become index -1.
    if (row < 1 || row > kGridRows || column < 1 || column > kGridColumns) {
        return "";
    }
    const int sheet = kSheetGrid[row - 1][column - 1];
    return sheet == 0 ? std::string() : std::to_string(sheet);
}

// Reads the document number straight from the table, with the sheet number as index. The table
// can't be replaced by adding an offset, as the numbers do not always rise with the sheets: sheet
// 49 has "1560" and sheet 50 has "1559". Success is not reported, so a caller that reuses a string
// must clear it first, or it can't tell an old number from a new one.
void LookupSheetDocument(std::int32_t sheet, std::string& sheetDocumentId) {
    // As an unsigned value a negative number lies above the table too.
    const auto index = static_cast<std::uint32_t>(sheet);
    // The table has 183 entries because slot 0 is kept as a filler, so 182 is still accepted and
    // gives "1684", while 183 is the first number refused.
    if (index >= kDocumentNumbers.size()) {
        return;
    }
    const char* entry = kDocumentNumbers[index];
    // Slots 0 and 160 hold empty texts. Testing the first character keeps them from overwriting
    // the caller's string with nothing.
    if (*entry != '\0') {
        sheetDocumentId = entry;
    }
}

}  // namespace core
