// In the style of MD_MAX72xx_font.cpp: version 2, two branches of #if.
#if USE_NEW_FONT
MD_MAX72XX::fontType_t PROGMEM sys[] =
{
  'F', 2, 0, 0x2C, 0, 0x2E, 8,
  2, 96, 224,		// 44 - ','
  0,		// 45 - 'Empty'
  2, 96, 96,		// 46 - '.'
#else
  'F', 1, 44, 46, 8,
  2, 0x60, 0xE0,
  4, 8, 8, 8, 8,
  2, 0x60, 0x60,
#endif
};
