/*
 * Builds the text that --help prints, from fixed literals and from the format table, so that a
 * format's help lives in its own row. HelpText joins the pieces on its first call and keeps the
 * result; it calls FormatHelp twice, once for the formats picked by extension under -o and once
 * for the --format names after --name, and RangeFormats for the list in the --range entry. The
 * kept string is the only state. Line breaks and indentation are part of the pieces themselves, so
 * a row's help has to fit the columns of the text around it.
 */
#include "command_line.h"
#include "formats/table.h"

namespace {

// The rows' lines: the extensions -o takes, or the --format names (the
// writers of a whole font first).
std::string FormatHelp(bool formatNames) {
  // Two passes over the table, which keep the table's order within each group. With formatNames
  // true a row needs a formatName; the first pass takes those whose takes.range is true, the
  // second the rest, so three rows with false, true, false come out second, first, third. With
  // formatNames false only rows without a formatName count, and the last condition lets them
  // through in the first pass alone; without it they would be printed twice. A null help is tested
  // first, since appending a null pointer to a string is undefined.
  std::string text;
  for (bool wholeFont : {true, false})
    for (const FormatRow* row : FormatsByFamily())
      if (row->help && (row->formatName != nullptr) == formatNames &&
          (!formatNames || row->takes.range == wholeFont) && (formatNames || wholeFont))
        text += row->help;
  // Empty when no row matches, which still leaves the help well formed, because the literal before
  // each call ends with a line break. Nothing is put between the rows: a row's help must bring its
  // own indentation and final line break, or whatever follows would run on in the same line. In
  // the -o and --range entries the description starts after 24 characters: "--range FIRST-LAST"
  // takes 20 with its two leading blanks, and four more blanks follow.
  return text;
}

}  // namespace

// Hands out the whole help as one C string, which main writes with fputs for CommandAction::Help
// before OutputWritten flushes the stream and checks it. fputs adds no line break, so the text
// ends with its own. The pointer belongs to this function: the caller must neither free it nor
// write through it, and a repeated call gives the same one. The literals are in English and do not
// go through InLanguage, so the language chosen by UseEnvironmentMessageLanguage does not alter
// them.
const char* HelpText() {
  // Raw literals keep backslashes and quotes as typed, so \xB0 in the --check-text entry is
  // printed as four characters; a closing parenthesis directly followed by a double quote would
  // end the literal early. The --range line is an ordinary literal joined to RangeFormats, and the
  // raw literal after it opens with the line break that ends the list. Limits and defaults are
  // typed out, not taken from constants, so a changed limit has to be changed here too. Examples
  // must agree with the entries: --sheet 16x6 makes 96 cells, which from --first 32 on take codes
  // 32 to 127.
  static const std::string text =
      R"(Usage: rastrion-convert INPUT -o OUTPUT [-o OUTPUT...] [options]
       rastrion-convert --font FAMILY --size PIXELS [--x X] [--y Y] [--ks KS] -o OUTPUT [options]
       rastrion-convert --font FAMILY --fit [--x X] [--y Y] [--ks KS] -o OUTPUT [options]
       rastrion-convert --font-file FILE [--face K] --size PIXELS -o OUTPUT [options]
       rastrion-convert FONT [--size PIXELS] -o OUTPUT [options]
       rastrion-convert PICTURE.png --sheet COLSxROWS [--sheet-gap N] -o OUTPUT [options]
       rastrion-convert INPUT --preview TEXT [--spacing N]
       rastrion-convert INPUT --check-text FILE... [-o OUTPUT...]

Converts a Rastrion glyph set between its file formats, writing byte for byte
what the editor writes, fills a new set from an installed font exactly as
the editor's new set with a system font does, or imports a bitmap font file.

Input, one of:
  INPUT                 a set file (.sam), a HEX file (.heh, .heb), or a
                          firmware font in C (.h, .c): an Adafruit GFX font
                          (ours or the library's Fonts/*.h) or our C array,
                          its codes kept
  FONT                  a bitmap font: BDF (.bdf, .bdf.gz), PCF (.pcf, .pcf.gz),
                          OpenType bitmap (.otb) or PSF (.psf, .psfu, also
                          with .gz); its cell becomes X by Y (at most 64x64),
                          256 glyphs, code c the font's glyph of the character
                          c stands for in the set's code page (--codepage)
  --size PIXELS           with FONT: the strike of a font with several sizes
                          (default: the largest that fits 64x64)
                        with FONT and --codepage unicode: a Unicode set of
                          every character of the font (at most 65,536)
  --chars LIST          with --font, --font-file or FONT: a Unicode set of the
                          characters of LIST instead of --ks codes: U+XXXX,
                          U+XXXX-U+YYYY or text, separated by commas or blanks,
                          as
                          U+0020-U+007E,U+0400-U+045F; stands for --codepage
                          unicode; characters the font lacks are left out
                          and counted on standard error
  --chars-from FILE     the same with every character of a UTF-8 text file
  PICTURE.png           a picture sheet: glyphs in a grid of cells, each cell
  --sheet COLSxROWS       a glyph, one pixel a dot; COLS and ROWS 1..256; the
                          cell is the picture's size less the gaps, divided
                          by them (at most 64x64); the cells in reading order
                          take the codes from --first on, those at the end
                          wholly of the gaps' grey (192) none
  --sheet-gap N           pixels between two cells, 0..32 (default 0)
  --sheet-threshold N     a dot where a pixel's luminance is below N of 0..255
                          (default 128)
  --first CODE            the top left cell's code, 0..255 or 0x00..0xFF
                          (default 0)
  --font FAMILY         render the installed font FAMILY into a new set, with
  --size PIXELS           its size in pixels, 1..128 (P points are P*4/3 pixels)
  --font-file FILE      instead of --font: a TrueType or OpenType file (.ttf,
                          .otf, .ttc, .woff) drawn by FreeType's monochrome
                          rasteriser with the font's hinting, without
                          installing it; the fill options below all apply
  --face K                with --font-file: face K of a collection (default 0)
  --x X                   matrix width in dots, 3..64 (default 5)
  --y Y                   matrix height in dots, 3..64 (default 7)
  --ks KS                 number of glyphs, 4..256 (default 256); not with
                          --chars
  --valign top|baseline   each glyph's ink on the top row (default), or the
                          font's baseline on one row for all glyphs
  --halign left|center    each glyph's ink from the left column (default), or
                          centred (a spare column goes to the right)
  --fit                   instead of --size: the largest size at which the
                          font's height fits Y and the widest glyph fits X
  --proportional          each glyph's width is its advance in the font (at
                          most X), its ink from the left column
                        the size chosen and the dots cut off are shown on
                        standard error when one of these four is given

Output:
  -o, --output OUTPUT   the file to write; its extension picks the format:
)" + FormatHelp(false) +
      R"(                        an existing file is replaced only when the new one is
                        complete; give -o again for more outputs of the same
                        set, written in the order given (on a failure those
                        already written stay, the rest are not written)
  --layout LETTERS      byte layout of .heh, .heb, .h and .c, three upper-case
                        letters: V or G (a byte per row or per column),
                        L or H (natural or reversed byte order), S or R (first
                        dot in the most or the least significant bit);
                        default: the input HEX file's layout, else VLS
  --name NAME           name of the C array (default: the output file's name
                        made a C identifier); the sizes are NAME_WIDTH,
                        NAME_HEIGHT, NAME_COUNT and NAME_BYTES_PER_GLYPH; also
                        the name of a GFX font and the family of a BDF font
                        (instead of the family of a font input)
)" + FormatHelp(true) +
      "  --range FIRST-LAST    the codes " + RangeFormats() + R"(
                        output holds
                        (32-126, 0x20-0xFF); default the whole set
  --codepage NAME       what the codes stand for: with --font the page whose
                        characters are rendered, with FONT the page its glyphs
                        are placed through (by their characters), else the
                        page the set is written with (default the set's own,
                        windows-1251 for a HEX file or FONT); --codepage list
                        names the pages. A Unicode set keeps its characters:
                        NAME is the page of one byte its HEX, C array, GFX,
                        MAX7219, HD44780 and u8x8 outputs are written through
                        (the characters it lacks left out and counted)
  --codepage font       with FONT: code n takes the font's glyph n, and the
                        set the font's own code page
  --threshold N         with an LVGL font input of 2, 4 or 8 bits a pixel: a
                        dot where the opacity is at least N of 0..255
                        (default 128)
  --rotate 90|180|270   turn the whole set clockwise by so many degrees before
                        anything is written or previewed, for a panel mounted
                        on its side: 90 and 270 swap X and Y; each glyph's
                        width becomes its ink's (right edge + 1) where the set
                        has widths, and the baseline the default
  --comments ascii|utf8 the glyph comments of .h and .c outputs: the code and
                        its U+ value (default), or with the character in UTF-8
  --preview TEXT        print TEXT (UTF-8, mapped through the set's code page)
                        drawn with the set in "#" and "."; -o is then optional
  --spacing N           empty columns between glyphs of --preview, 0..2
                        (default 1)
  --sizes               print the bytes the set takes in flash in each format
                        (on AVR and on a 32-bit target), with the options
                        given; -o is then optional. Measured from the data
                        each format writes: a HEX file's .DB bytes; in C each
                        array or object defined with an initializer, its
                        elements times its type's size (GFXglyph 7 on AVR, 8
                        on 32-bit; GFXfont 9, 16; LVGL's structs on 32-bit:
                        glyph 8, map 24 (LVGL 8: 20), descriptor 24, font 36
                        (LVGL 8: 28)); a static table only a function reads
                        (the UTF-8 helper's) listed, not counted; a format
                        that cannot take the set says why
  --check-text FILE...  check that the set has every character of the
                        firmware's text: of the string and character literals
                        of a C or C++ source (.c, .h, .cpp, .hpp, .cc, .cxx,
                        .hh, .hxx, .ino; escapes taken as the characters they
                        stand for, line ends left out) and of every line of
                        any other UTF-8 file (.po, .json, text); each one the
                        set lacks is told on standard error at its first
                        place in each file, as
                          FILE:LINE:COLUMN: U+00B0 '°' is not in the set
                        (COLUMN counts characters from 1; a control character
                        without the quoted part; an escaped byte that is no
                        UTF-8, "\xB0", as "code 0xB0"); the arguments after
                        FILE up to the next option are files to check too;
                        -o is then optional, and its outputs are written

  -h, --help            show this text
  --version             show the version

Examples:
  rastrion-convert font.sam -o font.heh
  rastrion-convert font.sam -o font.heb --layout GHR
  rastrion-convert font.heh -o font.sam
  rastrion-convert font.heh --output font.h --name font5x7
  rastrion-convert font.sam -o font.heh -o font.h --layout GLS
  rastrion-convert --font "DejaVu Sans" --size 12 --x 8 --y 12 --ks 256 -o dejavu.sam
  rastrion-convert --font "DejaVu Sans" --fit --y 12 --valign baseline --halign center -o d.h
  rastrion-convert font.sam --preview "Hello, Мир" --spacing 2
  rastrion-convert font.sam -o font.h --check-text src/*.c src/*.h po/ru.po
  rastrion-convert /usr/share/fonts/X11/misc/6x13.pcf.gz -o 6x13.heh
  rastrion-convert terminus.otb --size 16 -o terminus.h --format gfx
  rastrion-convert font.sam -o font.bdf
  rastrion-convert font.sam -o sheet.png --sheet
  rastrion-convert drawn.png --sheet 16x6 --sheet-gap 1 --first 32 -o drawn.sam
  rastrion-convert --font "DejaVu Sans Mono" --size 16 --x 8 --y 16 --codepage cp866 -o d.sam
  rastrion-convert --font "DejaVu Sans" --size 12 --chars U+0020-U+007E,U+0400-U+045F -o u.sam
  rastrion-convert unifont.pcf.gz --codepage unicode -o unifont.sam

Exit status: 0 done; 1 a file could not be read, was refused or could not be
written, or the font (or the converter's font module) is not installed; 2 the
command line is wrong. With --check-text: 0 the set has every character, 1 it
lacks some, 2 anything else went wrong (the command line, a file not read or
not UTF-8, an output not written).
)";
  // Valid for as long as the static string lives, which is until the program exits; a plain local
  // would be destroyed on return and leave the pointer dangling. The string is const and built
  // once, so later calls skip the joining and the walks over the table. Concurrent first calls
  // wait for the one that builds it, and if the building throws, the next call tries again, as the
  // language has it for a static local.
  return text.c_str();
}
