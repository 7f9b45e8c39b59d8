#include "HandCategories.h"

#include <array>

namespace {

const std::string PictureFolder = "cards";
// The picture table's paths as the system writes them.
#ifdef _WIN32
constexpr char Separator = '\\';
#else
constexpr char Separator = '/';
#endif

HandCategory MakeRow(int number, const std::string& answer, const std::string& stem)
{
    return {number, answer, PicturePath(stem + ".bmp"), PicturePath(stem + "_explanation.bmp")};
}

const std::array<HandCategory, LastCategory>& HandCategories()
{
    static const std::array<HandCategory, LastCategory> rows = {
        MakeRow(1, "high card", "high_card"),
        MakeRow(2, "one pair", "one_pair"),
        MakeRow(3, "two pair", "two_pair"),
        MakeRow(4, "3 of a kind", "3_of_a_kind"),
        MakeRow(5, "straight", "straight"),
        MakeRow(6, "flush", "flush"),
        MakeRow(7, "full house", "full_house"),
        MakeRow(8, "4 of a kind", "4_of_a_kind"),
        MakeRow(9, "straight flush", "straight_flush"),
        MakeRow(10, "royal flush", "royal_flush"),
    };
    return rows;
}

} // namespace

std::string PicturePath(const std::string& fileName)
{
    return PictureFolder + Separator + fileName;
}

const HandCategory* FindHandCategory(int number)
{
    if (number < FirstCategory || number > LastCategory)
        return nullptr;
    return &HandCategories()[static_cast<std::size_t>(number - FirstCategory)];
}

const std::string BackgroundPicture = PicturePath("background.bmp");
const std::string ChartPicture = PicturePath("AllCards.bmp");
