// Меню «Настройки»
#include "menu_ü.h"
#define DEGREE "\xC2\xB0"
static const char* items[] = {u8"Температура, °C", "Ёмкость — 5 %",
  R"x(Ёлка	→ )" )x", "\u2192\n", L"€", U"\U0001F600", u'\x416', '\101',
  "a\
b", "\u{416}\x{42}\o{103}", "\xD0\x96\xB0", 1'000'000, 0x1p-3, .5e+3};
/* "not this" */ #error don't
