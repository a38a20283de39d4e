// A call-free loop of `length` ADDQ.L #1,D0 at 0x400 with the reset vectors at 0, as 68000
// bytes: the program the translator's growth tests run. BRA.W reaches 32 KB, so every 10,000
// instructions the way back has a hop that the way forward branches over.
#pragma once

#include <cstdint>
#include <vector>

inline std::vector<uint8_t> loop_program(int length)
{
    constexpr uint32_t head = 0x400;
    std::vector<uint8_t> out(head);
    auto word = [&](uint32_t w) {
        out.push_back(uint8_t(w >> 8));
        out.push_back(uint8_t(w));
    };
    auto bra_w = [&](uint32_t target) {
        const uint32_t here = uint32_t(out.size());
        word(0x6000);
        word((target - (here + 2)) & 0xFFFF);
    };
    const uint8_t vectors[8] = {0x00, 0x10, 0xF0, 0x00, 0x00, 0x00, 0x04, 0x00};  // SSP, PC = 0x400
    std::copy(std::begin(vectors), std::end(vectors), out.begin());
    uint32_t back = head;
    for (int left = length; left > 0;) {
        const int chunk = left < 10000 ? left : 10000;
        left -= chunk;
        for (int i = 0; i < chunk; i++)
            word(0x5280);  // addq.l #1,d0
        if (left > 0) {
            word(0x6004);  // bra.s over the hop
            const uint32_t hop = uint32_t(out.size());
            bra_w(back);
            back = hop;
        }
    }
    bra_w(back);
    return out;
}
