#pragma once

#include <cstdint>

namespace frame_watch {

// The keys the program answers; X key symbols.
constexpr std::uint32_t key_f1 = 0xffbe, key_f2 = 0xffbf, key_f3 = 0xffc0, key_f7 = 0xffc4, key_space = 0x20,
                        key_return = 0xff0d;

}
