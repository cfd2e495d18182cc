/* 5x7 dots, 4 glyphs of 7 bytes each, layout VLS:
   a byte per row, left dot first;
   bytes in natural order; first dot in bit 7 (0x80).
   Glyph n stands for character code n (Windows-1251). Written by rastrion-convert.
   On AVR the tables are in flash: read them with pgm_read_byte().
   Any number of source files may include this header: the tables are there once. */
#pragma once
#ifndef RASTRION_D_S_H
#define RASTRION_D_S_H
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

#define d_s_WIDTH (5)
#define d_s_HEIGHT \
  7
#define d_s_COUNT 4
#define d_s_BYTES_PER_GLYPH 7
/* Rows above the baseline; each glyph's advance is in d_s_widths. */
#define d_s_BASELINE 5

RASTRION_EXTERN const unsigned char d_s[] PROGMEM RASTRION_SHARED = {
  /* 0 0x00 U+0000 */
  0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
  /* 1 0x01 U+0001 */
  0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
  /* 2 0x02 U+0002 */
  0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
  /* 3 0x03 U+0003 */
  0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00
};

RASTRION_EXTERN const unsigned char d_s_widths[] PROGMEM RASTRION_SHARED = {
  5, 3, 5, 5
};

#endif /* RASTRION_D_S_H */
