// Made up in the style of Fonts/*.h
const uint8_t TinyBitmaps[] PROGMEM = {
  0x3C, 0x80, /* f */ 0x7A, 0x5E, 0x17, 0x80};

const GFXglyph TinyGlyphs[] PROGMEM = {
  {     0,   3,   3,   3,   -1,   -2 },   // 0x66 'f'
  {     2,   4,   5,   5,    0,   -2 } };  // 0x67 'g'

const GFXfont Tiny PROGMEM = {
  (uint8_t  *)TinyBitmaps,
  (GFXglyph *)TinyGlyphs,
  0x66, 0x67, 7 };

// Approx. 10 bytes
