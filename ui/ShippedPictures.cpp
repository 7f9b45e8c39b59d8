// Written by makecards with the pictures in cards/: what each of them shows, by its
// pixels, so that a picture put in its place is not taken for it.
#include "ShippedPictures.h"

const std::array<ShippedPicture, ShippedPictureCount> ShippedPictures = {{
    // clang-format off
    {"high_card.bmp", "252ccca98b3e089d288694e995d82f02ec7ca282b3aceee81a6f292d9b44b8c5"},
    {"high_card_explanation.bmp", "8c93b4a7bb3e5dfd322c93fa28736bb7776a95c55a7316acc06f50697c1451d8"},
    {"one_pair.bmp", "c18c161c6fc44c971d50fb9446199064a7d1e8b719bd31fb7506b63d280070c9"},
    {"one_pair_explanation.bmp", "f94245edfd2858a096a242e105fd292a99b0e8720a385c93aa0ca3988093cb0d"},
    {"two_pair.bmp", "12742a9884bde7ef76291c004c207291e3006dd293dbab78a809dd896a34f8ea"},
    {"two_pair_explanation.bmp", "afdf3d248af815735d111b8bf5d0b03e69b97b2b8af50e45acaca752393dcdaa"},
    {"3_of_a_kind.bmp", "fdf2eaba13ce836027a3b34367ac9543a96fe6e7fe99ec648a902b78448d25dc"},
    {"3_of_a_kind_explanation.bmp", "6c1bb23e598da7675873b67b78f9ba2623653c0fc2bd64b7a47c409ffa2003ed"},
    {"straight.bmp", "fe371724fb276e238b39ae2757dad40c62c1d3f5b8f0c346004a0293f264bd37"},
    {"straight_explanation.bmp", "a478c9d09a479d68dd4d0c93476aa7f51077158c8b12b772ad448989a0303259"},
    {"flush.bmp", "21c66024161cc41e319ed4cee88d5eb9d4ddca155703a16db5b95280e060c0af"},
    {"flush_explanation.bmp", "3955133f0367af7232d2d1c4c62bbdfec4dd5ffdcc5c68a73778c7142fdd44cf"},
    {"full_house.bmp", "9904e9d01b9cd0cf41117d5eb736c887a9adb47b0f4056542c4c3dd0f02d33c9"},
    {"full_house_explanation.bmp", "de4f52eae3359a36bb7f144d3dd69a05b2fed0154f669244264fccfeabc485b5"},
    {"4_of_a_kind.bmp", "37f95464c28a96543f83fd629928ef4e40d033d33531e6524fd336b975ef1237"},
    {"4_of_a_kind_explanation.bmp", "dccee5c647d9864ef553ab93a447189320c0ce9f44dbb39025c688c7965c7e28"},
    {"straight_flush.bmp", "8eb52f21178a9c5ac191404d29565f8597f3416dde91d2a563373ba45972784a"},
    {"straight_flush_explanation.bmp", "6956d4a121f44c6f701804fe4a04d524e948b836c58be20e8d4cf8106957bbfb"},
    {"royal_flush.bmp", "aaf086a407097d65387c4f6be803a870d846cd3352fb6b040444b32594df1f4c"},
    {"royal_flush_explanation.bmp", "a208f4ac371e430d2fd39d3ebe8f87f7594236a1162386e9b289a22ca78f1cb5"},
    {"background.bmp", "3824925c68dedd308ee1053da97a4a659ec35dd523d46637954e408acd747621"},
    {"AllCards.bmp", "a80e4e86e5c278289ec7d7dd8a2a49701ecf02082fd73474a531890dfa8ddce8"},
    // clang-format on
}};
