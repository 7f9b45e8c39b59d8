// Written by makecards with the pictures in cards/: what each of them shows, by its
// pixels, so that a picture put in its place is not taken for it.
#include "ShippedPictures.h"

#include <iterator>

const ShippedPicture ShippedPictures[] = {
    // clang-format off
    {{1, PictureKind::Hand}, "252ccca98b3e089d288694e995d82f02ec7ca282b3aceee81a6f292d9b44b8c5"},
    {{1, PictureKind::Explanation}, "8c93b4a7bb3e5dfd322c93fa28736bb7776a95c55a7316acc06f50697c1451d8"},
    {{2, PictureKind::Hand}, "c18c161c6fc44c971d50fb9446199064a7d1e8b719bd31fb7506b63d280070c9"},
    {{2, PictureKind::Explanation}, "f94245edfd2858a096a242e105fd292a99b0e8720a385c93aa0ca3988093cb0d"},
    {{3, PictureKind::Hand}, "12742a9884bde7ef76291c004c207291e3006dd293dbab78a809dd896a34f8ea"},
    {{3, PictureKind::Explanation}, "afdf3d248af815735d111b8bf5d0b03e69b97b2b8af50e45acaca752393dcdaa"},
    {{4, PictureKind::Hand}, "fdf2eaba13ce836027a3b34367ac9543a96fe6e7fe99ec648a902b78448d25dc"},
    {{4, PictureKind::Explanation}, "6c1bb23e598da7675873b67b78f9ba2623653c0fc2bd64b7a47c409ffa2003ed"},
    {{5, PictureKind::Hand}, "fe371724fb276e238b39ae2757dad40c62c1d3f5b8f0c346004a0293f264bd37"},
    {{5, PictureKind::Explanation}, "a478c9d09a479d68dd4d0c93476aa7f51077158c8b12b772ad448989a0303259"},
    {{6, PictureKind::Hand}, "21c66024161cc41e319ed4cee88d5eb9d4ddca155703a16db5b95280e060c0af"},
    {{6, PictureKind::Explanation}, "3955133f0367af7232d2d1c4c62bbdfec4dd5ffdcc5c68a73778c7142fdd44cf"},
    {{7, PictureKind::Hand}, "9904e9d01b9cd0cf41117d5eb736c887a9adb47b0f4056542c4c3dd0f02d33c9"},
    {{7, PictureKind::Explanation}, "de4f52eae3359a36bb7f144d3dd69a05b2fed0154f669244264fccfeabc485b5"},
    {{8, PictureKind::Hand}, "37f95464c28a96543f83fd629928ef4e40d033d33531e6524fd336b975ef1237"},
    {{8, PictureKind::Explanation}, "dccee5c647d9864ef553ab93a447189320c0ce9f44dbb39025c688c7965c7e28"},
    {{9, PictureKind::Hand}, "8eb52f21178a9c5ac191404d29565f8597f3416dde91d2a563373ba45972784a"},
    {{9, PictureKind::Explanation}, "6956d4a121f44c6f701804fe4a04d524e948b836c58be20e8d4cf8106957bbfb"},
    {{10, PictureKind::Hand}, "aaf086a407097d65387c4f6be803a870d846cd3352fb6b040444b32594df1f4c"},
    {{10, PictureKind::Explanation}, "a208f4ac371e430d2fd39d3ebe8f87f7594236a1162386e9b289a22ca78f1cb5"},
    {{0, PictureKind::Background}, "3824925c68dedd308ee1053da97a4a659ec35dd523d46637954e408acd747621"},
    {{0, PictureKind::Chart}, "a80e4e86e5c278289ec7d7dd8a2a49701ecf02082fd73474a531890dfa8ddce8"},
    // clang-format on
};

const std::size_t ShippedPictureCount = std::size(ShippedPictures);
