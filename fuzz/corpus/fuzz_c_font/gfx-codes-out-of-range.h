// 5x7 dots, 5 rows above the baseline, 4 glyphs; glyph n stands for character code n (Windows-1251).
// An Adafruit GFX font: select it with setFont(&d_g). Any number of
// source files may include this header; the tables are in flash once.
// Written by rastrion-convert.
#pragma once
#ifndef RASTRION_D_G_GFX_H
#define RASTRION_D_G_GFX_H
#include <Adafruit_GFX.h>
#ifdef __AVR__
#include <avr/pgmspace.h>
#endif
#ifndef PROGMEM
#define PROGMEM
#endif
#ifndef RASTRION_SHARED
#if defined(__GNUC__)
#define RASTRION_SHARED __attribute__((weak))
#else
#define RASTRION_SHARED
#endif
#ifdef __cplusplus
#define RASTRION_EXTERN extern
#else
#define RASTRION_EXTERN
#endif
#ifdef __AVR__
#define RASTRION_WORD(p) pgm_read_word(p)
#else
#define RASTRION_WORD(p) (*(p))
#endif
#endif

RASTRION_EXTERN const uint8_t d_gBitmaps[] PROGMEM RASTRION_SHARED = {
  // 0 0x00 U+0000
  // 1 0x01 U+0001
  // 2 0x02 U+0002
  // 3 0x03 U+0003
  0x00
};

RASTRION_EXTERN const GFXglyph d_gGlyphs[] PROGMEM RASTRION_SHARED = {
  {0, 0, 0, 5, 0, 0}, // 0 0x00 U+0000
  {0, 0, 0, 3, 0, 0}, // 1 0x01 U+0001
  {0, 0, 0, 5, 0, 0}, // 2 0x02 U+0002
  {0, 0, 0, 5, 0, 0}  // 3 0x03 U+0003
};

RASTRION_EXTERN const GFXfont d_g PROGMEM RASTRION_SHARED = {(uint8_t *)d_gBitmaps, (GFXglyph *)d_gGlyphs, -1, 9223372036854775807, 8};

#endif /* RASTRION_D_G_GFX_H */
