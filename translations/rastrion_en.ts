<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ru">
<context>
    <name>CharacterDialogs</name>
    <message>
        <source>Добавить символы</source>
        <translation>Add characters</translation>
    </message>
    <message>
        <source>Символы, коды U+XXXX или диапазоны (например, U+0400-U+04FF), через запятую или пробел; можно вставить текст:</source>
        <translation>Characters, U+XXXX codes or ranges (such as U+0400-U+04FF), separated by commas or spaces; text may be pasted:</translation>
    </message>
    <message>
        <source>Добавить</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Найти символ</source>
        <translation>Find character</translation>
    </message>
    <message>
        <source>Символ или его код U+XXXX:</source>
        <translation>A character or its code U+XXXX:</translation>
    </message>
    <message>
        <source>Найти</source>
        <translation>Find</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Использование: rastrion [ФАЙЛ]
Редактор точечных шрифтов для матричных индикаторов.

  ФАЙЛ       набор (.sam) или HEX-файл (.heh, .heb), открываемый при запуске
  --help     показать эту справку и выйти
  --version  показать версию и выйти
</source>
        <translation>Usage: rastrion [FILE]
An editor of bitmap fonts for dot-matrix indicators.

  FILE       a set (.sam) or a HEX file (.heh, .heb) to open at start
  --help     show this help and exit
  --version  show the version and exit
</translation>
    </message>
    <message>
        <source>rastrion: неизвестный параметр «%1»; см. rastrion --help
</source>
        <translation>rastrion: unknown option &quot;%1&quot;; see rastrion --help
</translation>
    </message>
    <message>
        <source>rastrion: можно открыть только один файл
</source>
        <translation>rastrion: only one file can be opened
</translation>
    </message>
    <message>
        <source>rastrion: не удалось записать ответ: %1
</source>
        <translation>rastrion: cannot write the answer: %1
</translation>
    </message>
</context>
<context>
    <name>Editor</name>
    <message>
        <source>Файл </source>
        <translation>File </translation>
    </message>
    <message>
        <source>: вид HEX-файла определяется окончанием имени, «heh» или «heb»</source>
        <translation>: the kind of HEX file is told by the end of its name, &quot;heh&quot; or &quot;heb&quot;</translation>
    </message>
    <message>
        <source>Значение должно быть не более 256 и не менее 4</source>
        <translation>The value must be at least 4 and at most 256</translation>
    </message>
    <message>
        <source>Значение X должно быть не более 64 и не менее 3</source>
        <translation>X must be at least 3 and at most 64</translation>
    </message>
    <message>
        <source>Значение Y должно быть не более 64 и не менее 3</source>
        <translation>Y must be at least 3 and at most 64</translation>
    </message>
    <message>
        <source>Количество символов должно быть не более 256 и не менее 4</source>
        <translation>The number of glyphs must be at least 4 and at most 256</translation>
    </message>
    <message>
        <source>«%1» не является целым числом</source>
        <translation>&quot;%1&quot; is not a whole number</translation>
    </message>
    <message>
        <source>Растровые шрифты</source>
        <translation>Bitmap fonts</translation>
    </message>
    <message>
        <source>Массив C</source>
        <translation>C array</translation>
    </message>
    <message>
        <source>Картинку не удалось закодировать в PNG</source>
        <translation>The picture could not be encoded as PNG</translation>
    </message>
    <message>
        <source>Изменение</source>
        <translation>Change</translation>
    </message>
    <message>
        <source>Точка</source>
        <translation>Dot</translation>
    </message>
    <message>
        <source>Копирование</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Обнулить</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>Инверсия</source>
        <translation>Invert</translation>
    </message>
    <message>
        <source>Сохранить</source>
        <translation>Store</translation>
    </message>
    <message>
        <source>Сдвиг</source>
        <translation>Shift</translation>
    </message>
    <message>
        <source>Фигура</source>
        <translation>Shape</translation>
    </message>
    <message>
        <source>X+</source>
        <translation>X+</translation>
    </message>
    <message>
        <source>X-</source>
        <translation>X-</translation>
    </message>
    <message>
        <source>Y+</source>
        <translation>Y+</translation>
    </message>
    <message>
        <source>Y-</source>
        <translation>Y-</translation>
    </message>
    <message>
        <source>Количество символов</source>
        <translation>Number of glyphs</translation>
    </message>
    <message>
        <source>Новый набор</source>
        <translation>New set</translation>
    </message>
    <message>
        <source>Заполнение из шрифта</source>
        <translation>Fill from font</translation>
    </message>
    <message>
        <source>Загрузка набора</source>
        <translation>Load set</translation>
    </message>
    <message>
        <source>Загрузка HEX</source>
        <translation>Load HEX</translation>
    </message>
    <message>
        <source>Импорт шрифта</source>
        <translation>Font import</translation>
    </message>
    <message>
        <source>Расположение байтов</source>
        <translation>Byte layout</translation>
    </message>
    <message>
        <source>Отразить слева направо</source>
        <translation>Mirror left to right</translation>
    </message>
    <message>
        <source>Отразить сверху вниз</source>
        <translation>Mirror top to bottom</translation>
    </message>
    <message>
        <source>Повернуть на 90° по часовой</source>
        <translation>Rotate 90° clockwise</translation>
    </message>
    <message>
        <source>Повернуть на 90° против часовой</source>
        <translation>Rotate 90° counter-clockwise</translation>
    </message>
    <message>
        <source>Сдвинуть с переносом влево</source>
        <translation>Shift with wrap left</translation>
    </message>
    <message>
        <source>Сдвинуть с переносом вправо</source>
        <translation>Shift with wrap right</translation>
    </message>
    <message>
        <source>Сдвинуть с переносом вверх</source>
        <translation>Shift with wrap up</translation>
    </message>
    <message>
        <source>Сдвинуть с переносом вниз</source>
        <translation>Shift with wrap down</translation>
    </message>
    <message>
        <source>Жирнее</source>
        <translation>Bolder</translation>
    </message>
    <message>
        <source>Уже</source>
        <translation>Narrower</translation>
    </message>
    <message>
        <source>Шире</source>
        <translation>Wider</translation>
    </message>
    <message>
        <source>Ширина по рисунку</source>
        <translation>Width from drawing</translation>
    </message>
    <message>
        <source>Базовая линия выше</source>
        <translation>Baseline up</translation>
    </message>
    <message>
        <source>Базовая линия ниже</source>
        <translation>Baseline down</translation>
    </message>
    <message>
        <source>Начало левее</source>
        <translation>Origin left</translation>
    </message>
    <message>
        <source>Начало правее</source>
        <translation>Origin right</translation>
    </message>
    <message>
        <source>Кодовая страница</source>
        <translation>Code page</translation>
    </message>
    <message>
        <source>Не задано ни одного символа</source>
        <translation>No character is given</translation>
    </message>
    <message>
        <source>Ни один код набора не обозначает символа Unicode: набор не преобразован</source>
        <translation>No code of the set stands for a Unicode character: the set is not converted</translation>
    </message>
    <message>
        <source>Все эти символы уже есть в наборе</source>
        <translation>The set has all these characters already</translation>
    </message>
    <message>
        <source>В наборе может быть не более %1 символов: в нём %2, новых %3</source>
        <translation>A set holds at most %1 characters: it has %2, new ones %3</translation>
    </message>
    <message>
        <source>Добавить символы</source>
        <translation>Add characters</translation>
    </message>
    <message>
        <source>Удалить символ</source>
        <translation>Delete character</translation>
    </message>
    <message>
        <source>Введите один символ или его код U+XXXX</source>
        <translation>Type one character or its code U+XXXX</translation>
    </message>
    <message>
        <source>В наборе нет символа %1</source>
        <translation>The set has no character %1</translation>
    </message>
    <message>
        <source>Символы набора Unicode добавляются и удаляются в меню «Правка»</source>
        <translation>A Unicode set's characters are added and removed in the "Edit" menu</translation>
    </message>
    <message>
        <source>Введите символы набора: U+0020-U+007E, U+0400 или текст</source>
        <translation>Type the set&apos;s characters: U+0020-U+007E, U+0400 or text</translation>
    </message>
    <message>
        <source>В наборе Unicode от 1 до 65536 символов, в списке %1</source>
        <translation>A Unicode set holds 1 to 65536 characters; the list has %1</translation>
    </message>
    <message>
        <source>В шрифте нет ни одного символа списка</source>
        <translation>The font has none of the listed characters</translation>
    </message>
    <message>
        <source>Тексты прошивки</source>
        <translation>Firmware texts</translation>
    </message>
    <message>
        <source>Повернуть набор на 90° вправо</source>
        <translation>Rotate set 90° right</translation>
    </message>
    <message>
        <source>Повернуть набор на 90° влево</source>
        <translation>Rotate set 90° left</translation>
    </message>
    <message>
        <source>файла нет</source>
        <translation>the file does not exist</translation>
    </message>
    <message>
        <source>файл не читается</source>
        <translation>the file cannot be read</translation>
    </message>
    <message>
        <source>это не картинка в формате, который читает программа</source>
        <translation>it is no picture in a format the program reads</translation>
    </message>
    <message>
        <source>картинка повреждена</source>
        <translation>the picture is damaged</translation>
    </message>
    <message>
        <source>картинка не читается</source>
        <translation>the picture cannot be read</translation>
    </message>
    <message>
        <source>Картинка с глифами</source>
        <translation>Picture sheet</translation>
    </message>
</context>
<context>
    <name>FlashNote</name>
    <message>
        <source>Во флеше не хранится</source>
        <translation>Not held in flash</translation>
    </message>
    <message>
        <source>Не подходит: %1</source>
        <translation>Does not fit: %1</translation>
    </message>
    <message>
        <source>Не измерено: %1</source>
        <translation>Not measured: %1</translation>
    </message>
    <message>
        <source>%1 байт (AVR), %2 байт (32 бит)</source>
        <translation>%1 bytes (AVR), %2 bytes (32-bit)</translation>
    </message>
    <message>
        <source>%1 байт (32 бит)</source>
        <translation>%1 bytes (32-bit)</translation>
    </message>
    <message>
        <source>Во флеше через %1: %2</source>
        <translation>In flash through %1: %2</translation>
    </message>
    <message>
        <source>Во флеше: %1</source>
        <translation>In flash: %1</translation>
    </message>
    <message>
        <source>%1; также в ОЗУ</source>
        <translation>%1; in RAM too</translation>
    </message>
</context>
<context>
    <name>FormatQuestion</name>
    <message>
        <source>Формат текущего символа</source>
        <translation>The current glyph format</translation>
    </message>
    <message>
        <source>не соответствует загружаемому</source>
        <translation>does not match the file loaded</translation>
    </message>
    <message>
        <source>Продолжить загрузку</source>
        <translation>Continue loading</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Размер символа: %1x%2 → %3x%4</source>
        <translation>Glyph size: %1x%2 → %3x%4</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Программа &quot;Растрион&quot; предназначена для создания шрифтов
для матричных индикаторов.
1. Новый набор-
открывает окно, в котором задаются размер матрицы символа (X, Y)
и количество символов в наборе (KS); эти значения можно изменить и позже.
X и Y задаются от 3 до 64, количество символов - от 4 до 256.
Кнопка &quot;Принять&quot; возвращает в окно символов.
Кнопка &quot;Принять с загрузкой стандартного шрифта&quot; загружает шрифт,
выбранный в окне выбора шрифта. Загружаются всегда все 256 символов,
но от каждого символа видна только часть размером X на Y точек.
Кнопка &quot;Отмена&quot; отменяет введенные значения.
2. Загрузить набор-
открывает окно выбора файла; выберите файл с расширением &quot;.sam&quot;.
3. Сохранить набор-
открывает окно сохранения файла и предлагает имя вида &quot;XxY_KS_&quot;,
которое можно изменить.
В основном окне находятся матрица символа, разбитая на клетки, окно просмотра
и таблица матричных символов.
Окно показывает для каждого символа его номер в десятичном виде,
шестнадцатеричный код и знак в кодовой странице набора,
а также клетку, в которой виден новый символ пользователя.
Таблица содержит 256 клеток. Щелчок по клетке окна или таблицы выводит
этот символ в матрицу символа для редактирования.

Опция               позволяет щелчком мыши на клетку менять ее цвет на обратный.

Остальные инструменты рисуют свою фигуру: щелкните в начальной точке,
переместите мышь в конечную точку и щелкните еще раз.
Нарисованную фигуру можно передвигать по матрице стрелками
(вниз, вверх, влево, вправо).
Клавиша Esc стирает фигуру, клавиша Enter закрепляет ее на матрице.
Кнопки X+, X-, Y+, Y- меняют число столбцов и строк матрицы
в пределах от 3 до 64.
Кнопка &quot;Сохранить&quot; закрепляет символ в таблице символов.
Копирование: щелкните правой кнопкой мыши по клетке-источнику в таблице символов,
затем щелкните по клетке-приемнику; кнопка &quot;Сохранить&quot; закрепляет копию.
Чтобы изменить количество символов, введите новое значение и нажмите Enter.

Настройки.
Окно настроек показывает выбранный символ побайтно, так, как он
располагается в памяти.
Вертикальная ориентация - расположение по строкам.
Горизонтальная ориентация - расположение по столбцам.
Первый младший - в памяти первым идет верхний байт символа.
Первый старший - в памяти первым идет нижний байт.
Прямой - левый старший бит.
Обратный - левый младший бит.
Сохранение HEX файла. 
HEX файлы сохраняются с расширением &quot;.heh&quot; или &quot;.heb&quot;; это текстовые файлы,
которые можно скопировать в программу на ассемблере.
При загрузке файла &quot;.heh&quot; или &quot;.heb&quot; настройки принимают записанное в нем расположение.</source>
        <translation>&quot;Rastrion&quot; makes fonts
for dot-matrix indicators.
1. New set -
opens a window where you give the glyph&apos;s matrix size (X, Y)
and the number of glyphs in the set (KS); you can change them later too.
X and Y go from 3 to 64, the number of glyphs from 4 to 256.
The &quot;Accept&quot; button returns to the glyph window.
The &quot;Accept and load a system font&quot; button loads the font
chosen in the font dialog. All 256 glyphs are always loaded,
but of each glyph only an X by Y part is seen.
The &quot;Cancel&quot; button drops the values entered.
2. Load set -
opens a file dialog; choose a file with the extension &quot;.sam&quot;.
3. Save set -
opens a save dialog and proposes a name of the form &quot;XxY_KS_&quot;,
which you can change.
The main window holds the glyph matrix, divided into cells, the browse window
and the table of matrix glyphs.
The browse window shows for every glyph its decimal number,
its hexadecimal code and its character in the set&apos;s code page,
and a cell that shows the user&apos;s new glyph.
The table has 256 cells. A click on a cell of the browse window or the table puts
that glyph into the glyph matrix for editing.

Option               lets a mouse click on a cell invert its colour.

The other tools draw their shape: click at the starting point,
move the mouse to the end point and click again.
The shape drawn can be moved over the matrix with the arrows
(down, up, left, right).
The Esc key erases the shape, the Enter key fixes it on the matrix.
The buttons X+, X-, Y+, Y- change the number of columns and rows of the matrix
between 3 and 64.
The &quot;Store&quot; button puts the glyph in the glyph table.
Copying: right-click the source cell in the glyph table,
then click the target cell; the &quot;Store&quot; button puts the copy there.
To change the number of glyphs, type the new value and press Enter.

Settings.
The settings window shows the selected glyph byte by byte, as it
lies in memory.
Vertical orientation - arranged by rows.
Horizontal orientation - arranged by columns.
Low byte first - the top byte of the glyph comes first in memory.
High byte first - the bottom byte comes first in memory.
Direct - the left bit is the most significant.
Reverse - the left bit is the least significant.
Saving a HEX file. 
HEX files are saved with the extension &quot;.heh&quot; or &quot;.heb&quot;; they are text files
that can be copied into an assembler program.
Loading a &quot;.heh&quot; or &quot;.heb&quot; file makes the settings take the layout written in it.</translation>
    </message>
    <message>
        <source>Опция</source>
        <translation>Option</translation>
    </message>
    <message>
        <source>
4. Сохранить-
записывает набор без вопросов в файл &quot;.sam&quot;, из которого он загружен или в который
сохранен последним; у набора без такого файла спрашивает имя, как &quot;Сохранить набор&quot;.
Звездочка в заголовке окна значит, что набор отличается от своего файла, звездочка
после &quot;Матрица символа&quot; - что в матрице есть точки, не закрепленные кнопкой &quot;Сохранить&quot;.
Перед выходом с несохраненной работой программа спрашивает, сохранить ли ее.
5. Импорт шрифта...-
загружает растровый шрифт BDF, PCF, OTB или PSF (также сжатый gzip) как набор
из 256 символов; размер матрицы берется из шрифта (не больше 64 на 64).
6. Экспорт...-
записывает набор как шрифт BDF, заголовок Adafruit GFX (.h) или массив C (.c);
вид выбирается в окне сохранения или окончанием имени.

Правка.
Отменить и Повторить проходят по шагам изменений набора.
Отразить, Повернуть на 90°, Сдвинуть с переносом и Жирнее меняют символ в матрице;
с &quot;Применить ко всему набору&quot; - все символы набора (это видно в основном окне).
Уже, Шире и Ширина по рисунку задают ширину символа (с &quot;Применить ко всему набору&quot; -
всех символов), Базовая линия выше и ниже - базовую линию набора, Начало левее и
Начало правее - столбец пера, от которого отсчитывается ширина; в матрице ширину
отмечает красная линия, базу и начало - синие. &quot;Пропорционально&quot; - заполнение из
шрифта с шириной каждого символа, взятой из шрифта. Кодовая страница - что значат коды
набора (Windows-1251, если не выбрана другая; другая видна после режима); символы
переходят на коды своих знаков в новой странице или остаются на своих кодах.
Страница unicode делает набор набором Unicode: до 65536 символов любых знаков.
Добавить символы... добавляет пустые символы (знаки, диапазоны вида U+0400-U+04FF
или вставленный текст), Удалить символ убирает текущий, Найти символ... выбирает
символ по знаку или U+XXXX. Таблица показывает страницу из 256 знаков; страницы
выбираются под таблицей или клавишами PgUp и PgDn.
Повернуть набор на 90° вправо и влево поворачивают весь набор: X и Y меняются
местами, ширина символа берется по рисунку, базовая линия - по умолчанию.
Просмотр.
Окно просмотра показывает набранный текст так, как его покажет индикатор, вместе
с символом в матрице; символ, которого нет в наборе, виден как пунктирная рамка.
Заполнение из шрифта.
Переключатели окна &quot;Новый набор&quot; задают, как знак шрифта ложится в матрицу:
сверху или по базовой линии, слева или по центру; &quot;подобрать размер&quot; берет
наибольший размер шрифта, при котором знаки помещаются в матрицу.

Клавиши: Ctrl+N - Новый набор, Ctrl+O - Загрузить набор, Ctrl+S - Сохранить,
Ctrl+Shift+S - Сохранить набор, Ctrl+E - Сохранить HEX, Ctrl+Shift+O - Загрузить HEX,
Ctrl+Z - Отменить, Ctrl+Shift+Z или Ctrl+Y - Повторить, Ctrl+стрелки - сдвиг с
переносом, F1 - Описание, F10 - меню; Esc закрывает описание и окно просмотра.
Командная строка: &quot;rastrion ФАЙЛ&quot; открывает набор (.sam) или HEX-файл (.heh, .heb);
rastrion-convert переводит наборы и шрифты из формата в формат без окна
(rastrion-convert --help).</source>
        <translation>
4. Save -
writes the set without a question into the &quot;.sam&quot; file it was loaded from or last
saved to; a set without such a file asks for a name, as &quot;Save set&quot; does.
An asterisk in the window title means the set differs from its file; an asterisk
after &quot;Glyph matrix&quot; means the matrix holds dots not yet put in by the &quot;Store&quot; button.
Before quitting with unsaved work, the program asks whether to save it.
5. Import font... -
loads a BDF, PCF, OTB or PSF bitmap font (gzip-compressed too) as a set
of 256 glyphs; the matrix size comes from the font (at most 64 by 64).
6. Export... -
writes the set as a BDF font, an Adafruit GFX header (.h) or a C array (.c);
the kind is chosen in the save dialog or by the end of the name.

Edit.
Undo and Redo step through the changes of the set.
Mirror, Rotate 90°, Shift with wrap and Bolder change the glyph in the matrix;
with &quot;Apply to the whole set&quot;, every glyph of the set (the main window shows it).
Narrower, Wider and Width from drawing set the glyph&apos;s width (with &quot;Apply to the whole set&quot;,
every glyph&apos;s), Baseline up and down the set&apos;s baseline, Origin left and
Origin right the pen&apos;s column, from which the width counts; on the grid a red line marks
the width, blue ones the baseline and the pen. &quot;Proportional&quot; makes a fill from a font take
each glyph&apos;s width from the font. Code page: what the set&apos;s codes stand for
(Windows-1251 unless another is chosen; another shows after the mode); the glyphs move
to their characters&apos; codes in the new page or stay at their codes.
The page unicode makes the set a Unicode set: up to 65536 glyphs of any characters.
Add characters... adds blank glyphs (characters, ranges such as U+0400-U+04FF or
pasted text), Delete character removes the current one, Find character... chooses
a glyph by its character or U+XXXX. The table shows a page of 256 characters; pages
are chosen below the table or with PgUp and PgDn.
Rotate set 90° right and left turn the whole set: X and Y swap places, each
glyph&apos;s width follows its drawing, the baseline becomes the default.
Preview.
The preview window shows the typed text as the indicator will show it, with
the glyph in the matrix; a character the set does not have shows as a dotted box.
Fill from a font.
The switches of the &quot;New set&quot; window set how a font&apos;s character lies in the matrix:
at the top or on the baseline, at the left or centred; &quot;fit size&quot; takes
the largest font size at which the characters fit the matrix.

Keys: Ctrl+N - New set, Ctrl+O - Load set, Ctrl+S - Save,
Ctrl+Shift+S - Save set, Ctrl+E - Save HEX, Ctrl+Shift+O - Load HEX,
Ctrl+Z - Undo, Ctrl+Shift+Z or Ctrl+Y - Redo, Ctrl+arrows - shift with
wrap, F1 - Help, F10 - the menu; Esc closes the help and the preview window.
Command line: &quot;rastrion FILE&quot; opens a set (.sam) or a HEX file (.heh, .heb);
rastrion-convert converts sets and fonts between formats without a window
(rastrion-convert --help).</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Растрион</source>
        <translation>Rastrion</translation>
    </message>
</context>
<context>
    <name>LayoutSettings</name>
    <message>
        <source>Растрион настройки</source>
        <translation>Rastrion settings</translation>
    </message>
    <message>
        <source>База шрифтов (HEX)</source>
        <translation>Font base (HEX)</translation>
    </message>
    <message>
        <source>Адрес</source>
        <translation>Addr.</translation>
    </message>
    <message>
        <source>Вертикальная ориентация (V)</source>
        <translation>Vertical orientation (V)</translation>
    </message>
    <message>
        <source>Горизонтальная  ориентация (G)</source>
        <translation>Horizontal orientation (G)</translation>
    </message>
    <message>
        <source>Первым старший байт (H)</source>
        <translation>High byte first (H)</translation>
    </message>
    <message>
        <source>Первым младший байт(L)</source>
        <translation>Low byte first (L)</translation>
    </message>
    <message>
        <source>Прямой (S)</source>
        <translation>Direct (S)</translation>
    </message>
    <message>
        <source>Обратный (R)</source>
        <translation>Reverse (R)</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Матрица символа</source>
        <translation>Glyph matrix</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Растрион</source>
        <translation>Rastrion</translation>
    </message>
    <message>
        <source>Файл</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Новый набор</source>
        <translation>New set</translation>
    </message>
    <message>
        <source>Загрузить набор</source>
        <translation>Load set</translation>
    </message>
    <message>
        <source>Сохранить набор</source>
        <translation>Save set</translation>
    </message>
    <message>
        <source>Сохранить HEX</source>
        <translation>Save HEX</translation>
    </message>
    <message>
        <source>Загрузить HEX</source>
        <translation>Load HEX</translation>
    </message>
    <message>
        <source>Настройки</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Описание</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Выход</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Код -</source>
        <translation>Hex -</translation>
    </message>
    <message>
        <source>Кол.симв. -</source>
        <translation>Glyphs -</translation>
    </message>
    <message>
        <source>Обнулить</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>Инверсия</source>
        <translation>Invert</translation>
    </message>
    <message>
        <source>Сохранить</source>
        <translation>Store</translation>
    </message>
    <message>
        <source>Матрица символа</source>
        <translation>Glyph matrix</translation>
    </message>
    <message>
        <source>Режим копирования</source>
        <translation>Copy mode</translation>
    </message>
    <message>
        <source>Окно</source>
        <translation>Browse</translation>
    </message>
    <message>
        <source>Таблица матричных символов</source>
        <translation>Table of matrix glyphs</translation>
    </message>
    <message>
        <source>Последний загруженный файл </source>
        <translation>Last file loaded </translation>
    </message>
    <message>
        <source>Установлен режим</source>
        <translation>Mode set</translation>
    </message>
    <message>
        <source>№ -</source>
        <translation># -</translation>
    </message>
    <message>
        <source>Импорт шрифта...</source>
        <translation>Import font...</translation>
    </message>
    <message>
        <source>Экспорт...</source>
        <translation>Export...</translation>
    </message>
    <message>
        <source>Просмотр</source>
        <translation>Preview</translation>
    </message>
    <message>
        <source>Правка</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Отменить:</source>
        <translation>Undo:</translation>
    </message>
    <message>
        <source>Повторить:</source>
        <translation>Redo:</translation>
    </message>
    <message>
        <source>Отменить</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>Повторить</source>
        <translation>Redo</translation>
    </message>
    <message>
        <source>Применить ко всему набору</source>
        <translation>Apply to the whole set</translation>
    </message>
    <message>
        <source>без имени</source>
        <translation>untitled</translation>
    </message>
    <message>
        <source>Растрион — %1[*]</source>
        <translation>Rastrion — %1[*]</translation>
    </message>
    <message>
        <source>Сохранить</source>
        <comment>menu: into the set&apos;s own file</comment>
        <translation>Save</translation>
    </message>
    <message>
        <source>Правка: ко всему набору</source>
        <translation>Edit: the whole set</translation>
    </message>
    <message>
        <source>Уже</source>
        <translation>Narrower</translation>
    </message>
    <message>
        <source>Шире</source>
        <translation>Wider</translation>
    </message>
    <message>
        <source>Ширина по рисунку</source>
        <translation>Width from drawing</translation>
    </message>
    <message>
        <source>Базовая линия выше</source>
        <translation>Baseline up</translation>
    </message>
    <message>
        <source>Базовая линия ниже</source>
        <translation>Baseline down</translation>
    </message>
    <message>
        <source>Начало левее</source>
        <translation>Origin left</translation>
    </message>
    <message>
        <source>Начало правее</source>
        <translation>Origin right</translation>
    </message>
    <message>
        <source>Пропорционально</source>
        <translation>Proportional</translation>
    </message>
    <message>
        <source>Заполнение из шрифта: ширина каждого символа — его ширина в шрифте</source>
        <translation>Fill from a font: each glyph&apos;s width is its width in the font</translation>
    </message>
    <message>
        <source>Кодовая страница</source>
        <translation>Code page</translation>
    </message>
    <message>
        <source>нет</source>
        <comment>code page: none</comment>
        <translation>none</translation>
    </message>
    <message>
        <source>Кодовая страница: %1</source>
        <translation>Code page: %1</translation>
    </message>
    <message>
        <source>Ширина - %1  База - %2</source>
        <translation>Width - %1  Base - %2</translation>
    </message>
    <message>
        <source>Добавить символы...</source>
        <translation>Add characters...</translation>
    </message>
    <message>
        <source>Удалить символ</source>
        <translation>Delete character</translation>
    </message>
    <message>
        <source>Найти символ...</source>
        <translation>Find character...</translation>
    </message>
    <message>
        <source>Проверить текст...</source>
        <translation>Check text...</translation>
    </message>
</context>
<context>
    <name>NewSetDialog</name>
    <message>
        <source>Задайте размер битовой матрицы</source>
        <translation>Give the size of the dot matrix</translation>
    </message>
    <message>
        <source>Количество символов в таблице</source>
        <translation>Number of glyphs in the table</translation>
    </message>
    <message>
        <source>Принять</source>
        <translation>Accept</translation>
    </message>
    <message>
        <source>Принять с загрузкой стандартного шрифта</source>
        <translation>Accept and load a system font</translation>
    </message>
    <message>
        <source>сверху</source>
        <translation>top</translation>
    </message>
    <message>
        <source>по базовой линии</source>
        <translation>baseline</translation>
    </message>
    <message>
        <source>слева</source>
        <translation>left</translation>
    </message>
    <message>
        <source>по центру</source>
        <translation>centre</translation>
    </message>
    <message>
        <source>подобрать размер</source>
        <translation>fit size</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Символы</source>
        <translation>Characters</translation>
    </message>
</context>
<context>
    <name>PictureSheetDialog</name>
    <message>
        <source>Импорт картинки</source>
        <translation>Import a picture</translation>
    </message>
    <message>
        <source>Клетка: %1 × %2 пикселей</source>
        <translation>Cell: %1 × %2 pixels</translation>
    </message>
    <message>
        <source>Сетка не делит картинку на равные клетки</source>
        <translation>The grid does not divide the picture into equal cells</translation>
    </message>
    <message>
        <source>Столбцов:</source>
        <translation>Columns:</translation>
    </message>
    <message>
        <source>Строк:</source>
        <translation>Rows:</translation>
    </message>
    <message>
        <source>Промежуток между клетками, пикселей:</source>
        <translation>Gap between cells, pixels:</translation>
    </message>
    <message>
        <source>Порог: точка там, где пиксель темнее</source>
        <translation>Threshold: a dot where the pixel is darker than</translation>
    </message>
    <message>
        <source>Код первой клетки:</source>
        <translation>Code of the first cell:</translation>
    </message>
    <message>
        <source>Импортировать</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>Картинка %1 × %2 пикселей. Глифы стоят в ней сеткой клеток, коды идут слева направо и сверху вниз.</source>
        <translation>A picture of %1 × %2 pixels. Its glyphs stand in a grid of cells, their codes going left to right and top to bottom.</translation>
    </message>
</context>
<context>
    <name>QtPlatform</name>
    <message>
        <source>Файл «%1» уже существует. Заменить его?</source>
        <translation>The file &quot;%1&quot; already exists. Replace it?</translation>
    </message>
    <message>
        <source>Размер шрифта в пикселях:</source>
        <translation>Font size in pixels:</translation>
    </message>
    <message>
        <source>Растрион</source>
        <translation>Rastrion</translation>
    </message>
    <message>
        <source>Сохранить изменения?</source>
        <translation>Save the changes?</translation>
    </message>
    <message>
        <source>Сохранить</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Не сохранять</source>
        <translation>Don&apos;t save</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>от</source>
        <translation>from</translation>
    </message>
    <message>
        <source>до</source>
        <translation>to</translation>
    </message>
    <message>
        <source>Коды, которые войдут в файл:</source>
        <translation>Codes the file holds:</translation>
    </message>
    <message>
        <source>Кодовая страница шрифта — %1, набора — %2.</source>
        <translation>The font&apos;s code page is %1, the set&apos;s is %2.</translation>
    </message>
    <message>
        <source>Unicode: набор возьмёт все символы шрифта, каждый своим глифом. Оставить страницу набора: каждый глиф встанет на код своего символа.</source>
        <translation>Unicode: the set takes every character of the font, each with its glyph. Keep the set&apos;s page: each glyph goes to the code of its character.</translation>
    </message>
    <message>
        <source>Взять страницу шрифта: код n получит глиф n шрифта. Оставить страницу набора: каждый глиф встанет на код своего символа.</source>
        <translation>Take the font&apos;s page: code n gets the font&apos;s glyph n. Keep the set&apos;s page: each glyph goes to the code of its character.</translation>
    </message>
    <message>
        <source>Страница шрифта</source>
        <translation>Font&apos;s page</translation>
    </message>
    <message>
        <source>Страница набора</source>
        <translation>Set&apos;s page</translation>
    </message>
    <message>
        <source>Экспорт шрифта</source>
        <translation>Export font</translation>
    </message>
    <message>
        <source>Кодовая страница набора — %1, новая — %2.</source>
        <translation>The set&apos;s code page is %1, the new one %2.</translation>
    </message>
    <message>
        <source>Перенести: каждый символ встанет на код своего знака в новой странице. Оставить коды: символы останутся на своих кодах и будут значить знаки новой страницы.</source>
        <translation>Move: each glyph goes to the code of its character in the new page. Keep codes: the glyphs stay at their codes and stand for the new page&apos;s characters.</translation>
    </message>
    <message>
        <source>При переносе пропадут символы, которых нет в новой странице: %1.</source>
        <translation>Glyphs the new page lacks, lost by a move: %1.</translation>
    </message>
    <message>
        <source>Перенести</source>
        <translation>Move</translation>
    </message>
    <message>
        <source>Оставить коды</source>
        <translation>Keep codes</translation>
    </message>
    <message>
        <source>Набор станет набором Unicode. Пропадут коды без знака Unicode: %1.</source>
        <translation>The set becomes a Unicode set. Codes without a Unicode character are dropped: %1.</translation>
    </message>
    <message>
        <source>Набор станет набором страницы %1. Пропадут символы, которых в ней нет: %2.</source>
        <translation>The set becomes a set of the page %1. Characters the page lacks are dropped: %2.</translation>
    </message>
    <message>
        <source>Продолжить</source>
        <translation>Go on</translation>
    </message>
    <message>
        <source>Формат %1 хранит символы под кодами одного байта: символы набора встанут на свои коды в выбранной странице, символы, которых в ней нет, не войдут в файл.</source>
        <translation>The format %1 keeps glyphs under codes of one byte: the set&apos;s characters go to their codes in the page chosen, and the characters it lacks are left out of the file.</translation>
    </message>
    <message>
        <source>Кодовая страница:</source>
        <translation>Code page:</translation>
    </message>
    <message>
        <source>Файл шрифта...</source>
        <translation>Font file...</translation>
    </message>
    <message>
        <source>Шрифты TrueType и OpenType</source>
        <translation>TrueType and OpenType fonts</translation>
    </message>
</context>
<context>
    <name>TextCheckWindow</name>
    <message>
        <source>код %1</source>
        <translation>code %1</translation>
    </message>
    <message>
        <source>Проверка текста</source>
        <translation>Text check</translation>
    </message>
    <message>
        <source>Символы добавляются только в набор Unicode</source>
        <translation>Characters are added to a Unicode set only</translation>
    </message>
    <message>
        <source>Выбрать файлы...</source>
        <translation>Choose files...</translation>
    </message>
    <message>
        <source>Добавить</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Выберите файлы прошивки: исходники C и C++, .po, JSON, текст</source>
        <translation>Choose the firmware's files: C and C++ sources, .po, JSON, text</translation>
    </message>
    <message>
        <source>Все символы текста есть в наборе</source>
        <translation>Every character of the text is in the set</translation>
    </message>
    <message>
        <source>Нет в наборе: %1, файлов не прочитано: %2</source>
        <translation>Not in the set: %1, files not read: %2</translation>
    </message>
</context>
<context>
    <name>TextPreview</name>
    <message>
        <source>зелёный ЖКИ</source>
        <translation>green LCD</translation>
    </message>
    <message>
        <source>красные светодиоды</source>
        <translation>red LEDs</translation>
    </message>
    <message>
        <source>белый OLED</source>
        <translation>white OLED</translation>
    </message>
</context>
<context>
    <name>TextPreviewWindow</name>
    <message>
        <source>Просмотр текста</source>
        <translation>Text preview</translation>
    </message>
    <message>
        <source>Привет, мир!</source>
        <translation>Hello, world!</translation>
    </message>
    <message>
        <source>круглые</source>
        <translation>round</translation>
    </message>
    <message>
        <source>квадратные</source>
        <translation>square</translation>
    </message>
    <message>
        <source>Сохранить как картинку</source>
        <translation>Save as picture</translation>
    </message>
    <message>
        <source>Вид:</source>
        <translation>Look:</translation>
    </message>
    <message>
        <source>Точки:</source>
        <translation>Dots:</translation>
    </message>
    <message>
        <source>Промежуток:</source>
        <translation>Spacing:</translation>
    </message>
    <message>
        <source>Масштаб:</source>
        <translation>Zoom:</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Текст длиннее, чем помещается в картинку: показано начало</source>
        <translation>The text is longer than the picture can hold: its start is shown</translation>
    </message>
</context>
<context>
    <name>ThresholdDialog</name>
    <message>
        <source>Импорт шрифта</source>
        <translation>Font import</translation>
    </message>
    <message>
        <source>Порог, 0..255:</source>
        <translation>Threshold, 0..255:</translation>
    </message>
    <message>
        <source>Импортировать</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>Бит на точку в шрифте: %1. Точка ставится там, где непрозрачность пикселя не меньше порога.</source>
        <translation>Bits a pixel in the font: %1. A dot is set where a pixel&apos;s opacity is at least the threshold.</translation>
    </message>
</context>
</TS>
