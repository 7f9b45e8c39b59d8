#include "HandCategories.h"

namespace {

constexpr const char* PictureFolder = "cards";
// The picture table's paths as the system writes them.
#ifdef _WIN32
constexpr char Separator = '\\';
#else
constexpr char Separator = '/';
#endif

constexpr Suit S = Suit::Spades;
constexpr Suit H = Suit::Hearts;
constexpr Suit D = Suit::Diamonds;
constexpr Suit C = Suit::Clubs;
constexpr int J = 11, Q = 12, K = 13, A = 14;
constexpr bool y = true, n = false;

HandCategory MakeRow(int number, const char* answer, const std::string& stem,
                     const std::string& germanName, const std::string& rule, const Hand& example,
                     const std::array<bool, 5>& making)
{
    HandCategory row{
        number,        CodePageText::FromUtf8(answer), germanName, rule, example, making,
        stem + ".bmp", stem + "_explanation.bmp",      {},         {}};
    row.handPicture = PicturePath(row.handFile);
    row.explanationPicture = PicturePath(row.explanationFile);
    return row;
}

const std::array<HandCategory, LastCategory>& HandCategories()
{
    // One category a line: number, answer, file stem, German name, what makes it, the example
    // cards and which of them make the category.
    static const std::array<HandCategory, LastCategory> rows = {
        // clang-format off
        MakeRow(1, "high card", "high_card", "Höchste Karte", "Keine Kombination: es zählt die höchste Karte", {{{A, S}, {J, D}, {8, C}, {6, H}, {3, S}}}, {y, n, n, n, n}),
        MakeRow(2, "one pair", "one_pair", "Ein Paar", "Zwei Karten desselben Werts", {{{K, H}, {K, C}, {9, S}, {7, D}, {2, C}}}, {y, y, n, n, n}),
        MakeRow(3, "two pair", "two_pair", "Zwei Paare", "Zwei Paare verschiedener Werte", {{{Q, S}, {Q, D}, {8, H}, {8, C}, {4, S}}}, {y, y, y, y, n}),
        MakeRow(4, "3 of a kind", "3_of_a_kind", "Drilling", "Drei Karten desselben Werts", {{{7, C}, {7, D}, {7, H}, {K, S}, {2, D}}}, {y, y, y, n, n}),
        MakeRow(5, "straight", "straight", "Straße", "Fünf Karten in lückenloser Folge, Farben gemischt", {{{9, S}, {8, H}, {7, D}, {6, C}, {5, H}}}, {y, y, y, y, y}),
        MakeRow(6, "flush", "flush", "Flush", "Fünf Karten derselben Farbe, nicht in Folge", {{{A, D}, {J, D}, {9, D}, {6, D}, {3, D}}}, {y, y, y, y, y}),
        MakeRow(7, "full house", "full_house", "Full House", "Ein Drilling und ein Paar zusammen", {{{10, H}, {10, D}, {10, S}, {4, C}, {4, H}}}, {y, y, y, y, y}),
        MakeRow(8, "4 of a kind", "4_of_a_kind", "Vierling", "Vier Karten desselben Werts", {{{J, S}, {J, H}, {J, D}, {J, C}, {5, D}}}, {y, y, y, y, n}),
        MakeRow(9, "straight flush", "straight_flush", "Straight Flush", "Fünf Karten in Folge, alle derselben Farbe", {{{9, C}, {8, C}, {7, C}, {6, C}, {5, C}}}, {y, y, y, y, y}),
        MakeRow(10, "royal flush", "royal_flush", "Royal Flush", "Zehn bis Ass in derselben Farbe: die beste Hand", {{{A, H}, {K, H}, {Q, H}, {J, H}, {10, H}}}, {y, y, y, y, y}),
        // clang-format on
    };
    return rows;
}

} // namespace

CodePageText PicturePath(const std::string& fileName)
{
    return CodePageText::FromUtf8(std::string(PictureFolder) + Separator + fileName);
}

const HandCategory* FindHandCategory(int number)
{
    if (number < FirstCategory || number > LastCategory)
        return nullptr;
    return &HandCategories()[static_cast<std::size_t>(number - FirstCategory)];
}

CodePageText BackgroundPicture()
{
    return PicturePath(BackgroundFile);
}

CodePageText ChartPicture()
{
    return PicturePath(ChartFile);
}

const std::vector<PictureFile>& PictureFiles()
{
    static const std::vector<PictureFile> files = [] {
        std::vector<PictureFile> all;
        for (int number = FirstCategory; number <= LastCategory; ++number) {
            const HandCategory& row = *FindHandCategory(number);
            all.push_back({{number, PictureKind::Hand}, row.handFile});
            all.push_back({{number, PictureKind::Explanation}, row.explanationFile});
        }
        all.push_back({{0, PictureKind::Background}, BackgroundFile});
        all.push_back({{0, PictureKind::Chart}, ChartFile});
        return all;
    }();
    return files;
}
