// The paper sizes offered on the options page: each item stands for a paper code of
// the Windows DEVMODE numbering (codes 48 and 49 are reserved and have no item).
#pragma once

#include <array>

struct PaperSize
{
    int code;
    const char *text;
};

const std::array<PaperSize, 117> &paperSizes();
