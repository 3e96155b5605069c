<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar" sourcelanguage="en">
<context>
    <name>TForm1</name>
    <message>
        <source>OK</source>
        <extracomment>The status line after every change that worked</extracomment>
        <translation>جاهز</translation>
    </message>
    <message>
        <source>error: limits exceeded</source>
        <extracomment>The status line when no shape of the cable was found</extracomment>
        <translation>خطأ: تجاوز الحدود</translation>
    </message>
    <message>
        <source>no valid data</source>
        <extracomment>The status line when show data is pressed while there is no shape to show data of</extracomment>
        <translation>لا توجد قيم صالحة</translation>
    </message>
    <message>
        <source>show data</source>
        <extracomment>A button&apos;s caption, 97 pixels wide: shows the readout of data in the picture</extracomment>
        <translation>عرض القيم</translation>
    </message>
    <message>
        <source>hide data</source>
        <extracomment>The same button&apos;s caption while the readout is shown: hides it again</extracomment>
        <translation>إخفاء القيم</translation>
    </message>
    <message>
        <source>error: out of memory</source>
        <extracomment>The status line when there was no memory to draw the picture</extracomment>
        <translation>خطأ: نفدت الذاكرة</translation>
    </message>
    <message>
        <source>line%1</source>
        <extracomment>The caption above the value box of line %1 (a straight piece of the cable), 27 pixels wide; no space before the number</extracomment>
        <translation>جزء%1</translation>
    </message>
    <message>
        <source>load%1</source>
        <extracomment>The caption above the value box of load %1 (a hanging weight), 31 pixels wide; no space before the number</extracomment>
        <translation>حمل%1</translation>
    </message>
    <message>
        <source>reset</source>
        <extracomment>A button&apos;s caption, 89 pixels wide: brings back the starting cable</extracomment>
        <translation>إعادة ضبط</translation>
    </message>
    <message>
        <source>Help</source>
        <extracomment>A button&apos;s caption, 81 pixels wide: opens the help page</extracomment>
        <translation>مساعدة</translation>
    </message>
    <message>
        <source>the cable</source>
        <extracomment>The picture&apos;s name for a screen reader: the drawing of the cable with its loads</extracomment>
        <translation>الحبل</translation>
    </message>
    <message>
        <source>The help page is not installed.</source>
        <extracomment>Said when Help is pressed but the help page was not installed with the program</extracomment>
        <translation>صفحة المساعدة غير مثبّتة.</translation>
    </message>
    <message>
        <source>Opening the help page.</source>
        <extracomment>Said when Help is pressed: the help page opens in the web browser</extracomment>
        <translation>جارٍ فتح صفحة المساعدة.</translation>
    </message>
    <message>
        <source>No web browser could be started.</source>
        <extracomment>Said after &quot;Opening the help page.&quot; when the desktop could not start a web browser</extracomment>
        <translation>تعذّر تشغيل متصفح الويب.</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <extracomment>The picture&apos;s context menu: copies the picture and its numbers to the clipboard; &amp; marks the key that chooses it in the menu</extracomment>
        <translation>&amp;نسخ</translation>
    </message>
    <message>
        <source>&amp;Save…</source>
        <extracomment>The picture&apos;s context menu: saves the picture in a file, asking where; &amp; marks the key that chooses it in the menu</extracomment>
        <translation>&amp;حفظ…</translation>
    </message>
    <message>
        <source>&amp;Print…</source>
        <extracomment>The picture&apos;s context menu: prints the picture, asking on which printer; &amp; marks the key that chooses it in the menu</extracomment>
        <translation>&amp;طباعة…</translation>
    </message>
    <message>
        <source>Save the picture</source>
        <extracomment>The title of the dialog that asks where to save the picture</extracomment>
        <translation>حفظ الصورة</translation>
    </message>
    <message>
        <source>PNG image as on the screen, %1 × %2 pixels (%3)</source>
        <extracomment>A kind of file in the save dialog: %1 × %2 is the image&apos;s width and height; keep (%3) at the end, it becomes (*.png)</extracomment>
        <translation>صورة PNG كما على الشاشة، %1 × %2 بكسل (%3)</translation>
    </message>
    <message>
        <source>PNG image at twice the size, %1 × %2 pixels (%3)</source>
        <extracomment>A kind of file in the save dialog: %1 × %2 is the image&apos;s width and height; keep (%3) at the end, it becomes (*.png)</extracomment>
        <translation>صورة PNG بضعف الحجم، %1 × %2 بكسل (%3)</translation>
    </message>
    <message>
        <source>PNG image at four times the size, %1 × %2 pixels (%3)</source>
        <extracomment>A kind of file in the save dialog: %1 × %2 is the image&apos;s width and height; keep (%3) at the end, it becomes (*.png)</extracomment>
        <translation>صورة PNG بأربعة أضعاف الحجم، %1 × %2 بكسل (%3)</translation>
    </message>
    <message>
        <source>SVG drawing, sharp at any size (%1)</source>
        <extracomment>A kind of file in the save dialog: lines and text stay lines and text; keep (%1) at the end, it becomes (*.svg)</extracomment>
        <translation>رسم SVG، واضح بأي حجم (%1)</translation>
    </message>
    <message>
        <source>Print the picture</source>
        <extracomment>The title of the dialog that asks where to print the picture</extracomment>
        <translation>طباعة الصورة</translation>
    </message>
    <message>
        <source>Picture copied</source>
        <extracomment>The status line, and said, when the picture and its numbers are on the clipboard</extracomment>
        <translation>نُسخت الصورة</translation>
    </message>
    <message>
        <source>Saved to %1</source>
        <extracomment>The status line, and said, when the picture was saved: %1 is the file&apos;s name, such as cable-10-20-8-w3-5.png</extracomment>
        <translation>حُفظت الصورة في %1</translation>
    </message>
    <message>
        <source>Could not save %1: %2</source>
        <extracomment>The status line, and said: %1 is the file&apos;s name, %2 why it was not saved, such as &quot;the disk is full&quot;</extracomment>
        <translation>تعذّر حفظ %1: %2</translation>
    </message>
    <message>
        <source>Not saved: the dialog was cancelled</source>
        <extracomment>The status line, and said, when the save dialog was closed without saving</extracomment>
        <translation>لم تُحفظ الصورة: أُلغي مربع الحوار</translation>
    </message>
    <message>
        <source>No printer is set up; the picture can be printed to a PDF file</source>
        <extracomment>The status line, and said, as the print dialog opens on a system without printers</extracomment>
        <translation>لا توجد طابعة مُعدّة؛ يمكن طباعة الصورة في ملف PDF</translation>
    </message>
    <message>
        <source>Picture sent to the printer %1</source>
        <extracomment>The status line, and said, when the picture went to a printer: %1 is the printer&apos;s name</extracomment>
        <translation>أُرسلت الصورة إلى الطابعة %1</translation>
    </message>
    <message>
        <source>Printed to %1</source>
        <extracomment>The status line, and said, when the picture was printed to a PDF file: %1 is the file&apos;s name</extracomment>
        <translation>طُبعت الصورة في الملف %1</translation>
    </message>
    <message>
        <source>Could not print to %1: %2</source>
        <extracomment>The status line, and said: %1 is the PDF file&apos;s name, %2 why it was not written, such as &quot;the disk is full&quot;</extracomment>
        <translation>تعذّرت الطباعة في الملف %1: %2</translation>
    </message>
    <message>
        <source>Could not print: the printer %1 cannot be used</source>
        <extracomment>The status line, and said: %1 is the printer&apos;s name</extracomment>
        <translation>تعذّرت الطباعة: لا يمكن استخدام الطابعة %1</translation>
    </message>
    <message>
        <source>Not printed: the dialog was cancelled</source>
        <extracomment>The status line, and said, when the print dialog was closed without printing</extracomment>
        <translation>لم تُطبع الصورة: أُلغي مربع الحوار</translation>
    </message>
    <message>
        <source>Not enough memory for the picture</source>
        <extracomment>The status line, and said, when there was no memory to copy, save or print the picture</extracomment>
        <translation>الذاكرة لا تكفي للصورة</translation>
    </message>
    <message>
        <source>Show &amp;forces</source>
        <extracomment>The picture&apos;s context menu: an entry with a check mark that shows the forces in the picture (arrows at the loads and the force polygon) while checked; &amp; marks the key that chooses it in the menu</extracomment>
        <translation>إظهار ال&amp;قوى</translation>
    </message>
    <message>
        <source>Shows or hides the arrows of the forces at the loads and the force polygon</source>
        <extracomment>What the picture&apos;s action of the same name does, for a screen reader</extracomment>
        <translation>يعرض أسهم القوى عند الحملين ومضلع القوى أو يخفيها</translation>
    </message>
</context>
<context>
    <name>cable_words</name>
    <message>
        <source>lengthen line %1</source>
        <extracomment>A button&apos;s name for a screen reader. Line: one straight piece of the cable, %1 its number</extracomment>
        <translation>إطالة الجزء %1</translation>
    </message>
    <message>
        <source>shorten line %1</source>
        <extracomment>A button&apos;s name for a screen reader. Line: one straight piece of the cable, %1 its number</extracomment>
        <translation>تقصير الجزء %1</translation>
    </message>
    <message>
        <source>increase load %1</source>
        <extracomment>A button&apos;s name for a screen reader: it makes the weight of load %1 heavier. Load: a weight hanging from the cable</extracomment>
        <translation>زيادة الحمل %1</translation>
    </message>
    <message>
        <source>decrease load %1</source>
        <extracomment>A button&apos;s name for a screen reader: it makes the weight of load %1 lighter. Load: a weight hanging from the cable</extracomment>
        <translation>إنقاص الحمل %1</translation>
    </message>
    <message>
        <source>line %1 length %2</source>
        <extracomment>A value box for a screen reader: line %1 of the cable is %2 units long (a whole number)</extracomment>
        <translation>طول الجزء %1 يساوي %2</translation>
    </message>
    <message>
        <source>load %1 weight %2</source>
        <extracomment>A value box for a screen reader: load %1 weighs %2 force units (a whole number)</extracomment>
        <translation>وزن الحمل %1 يساوي %2</translation>
    </message>
    <message>
        <source>line %1 is level</source>
        <extracomment>Part of the picture&apos;s description: line %1 of the cable is horizontal</extracomment>
        <translation>الجزء %1 أفقي</translation>
    </message>
    <message>
        <source>line %1 runs down at %2 degrees</source>
        <extracomment>Part of the picture&apos;s description, going from left to right: line %1 slopes downwards by %2 degrees (a decimal number such as 12.5)</extracomment>
        <translation>الجزء %1 ينحدر بزاوية %2 درجة</translation>
    </message>
    <message>
        <source>line %1 runs up at %2 degrees</source>
        <extracomment>Part of the picture&apos;s description, going from left to right: line %1 slopes upwards by %2 degrees (a decimal number such as 12.5)</extracomment>
        <translation>الجزء %1 يصعد بزاوية %2 درجة</translation>
    </message>
    <message>
        <source>x %1, y %2</source>
        <extracomment>Where a load hangs, put into the next sentence: x and y coordinates, decimal numbers such as 6.5</extracomment>
        <translation>x %1، y %2</translation>
    </message>
    <message>
        <source>Load 1 hangs at %1 and load 2 at %2, in units from the left support, y downwards.</source>
        <extracomment>%1 and %2 are each a place such as &quot;x 6.5, y 7.3&quot;; the support is the fixed point the cable hangs from</extracomment>
        <translation>يتدلّى الحمل 1 عند %1، والحمل 2 عند %2، بوحدات الطول مقيسةً من المسند الأيسر، وy موجب إلى الأسفل.</translation>
    </message>
    <message>
        <source>From left to right, %1, %2 and %3.</source>
        <extracomment>%1, %2 and %3 are the slopes of the three lines, such as &quot;line 1 runs down at 45.0 degrees&quot;</extracomment>
        <translation>من اليسار إلى اليمين: %1، و%2، و%3.</translation>
    </message>
    <message>
        <source>All three lines pull sideways with %1; the tension in line 1 is %2, in line 2 %3 and in line 3 %4, in force units.</source>
        <extracomment>%1 is the horizontal pull that every line shares, %2 to %4 the tension in lines 1 to 3: decimal numbers such as 0.6</extracomment>
        <translation>الشد الأفقي واحد في الأجزاء الثلاثة ويساوي %1؛ والشد في الجزء 1 يساوي %2، وفي الجزء 2 %3، وفي الجزء 3 %4، بوحدات القوة.</translation>
    </message>
    <message>
        <source>Both loads hang equally low.</source>
        <translation>يتدلّى الحملان إلى المستوى نفسه.</translation>
    </message>
    <message>
        <source>Load %1 hangs lower, by %2 units.</source>
        <extracomment>%1 is 1 or 2, %2 a decimal number of length units such as 0.5</extracomment>
        <translation>الحمل %1 أخفض من الآخر بمقدار %2 وحدة طول.</translation>
    </message>
    <message>
        <source>Load %1 hangs below the picture, %2 units under its lower edge.</source>
        <extracomment>%1 is 1 or 2, %2 a decimal number of length units such as 0.5</extracomment>
        <translation>الحمل %1 يتدلّى خارج الصورة، على بعد %2 وحدة طول تحت حافتها السفلى.</translation>
    </message>
    <message>
        <source>load %1 is at its heaviest, %2</source>
        <extracomment>Said when increasing load %1 does nothing: its weight is already %2, the most it can be</extracomment>
        <translation>بلغ وزن الحمل %1 حدّه الأقصى، %2</translation>
    </message>
    <message>
        <source>load %1 is at its lightest, %2</source>
        <extracomment>Said when decreasing load %1 does nothing: its weight is already %2, the least it can be</extracomment>
        <translation>بلغ وزن الحمل %1 حدّه الأدنى، %2</translation>
    </message>
    <message>
        <source>line %1 is at its longest, %2</source>
        <extracomment>Said when lengthening line %1 does nothing: it is already %2 units long, the most it can be</extracomment>
        <translation>بلغ طول الجزء %1 حدّه الأقصى، %2</translation>
    </message>
    <message>
        <source>the three lines add up to %1, the longest the cable can be</source>
        <extracomment>Said when lengthening a line does nothing: the sum of the three lengths is already %1</extracomment>
        <translation>مجموع أطوال الأجزاء الثلاثة %1، وهو أطول ما يمكن أن يكون عليه الحبل</translation>
    </message>
    <message>
        <source>line %1 is at its shortest, %2</source>
        <extracomment>Said when shortening line %1 does nothing: it is already %2 units long, the least it can be</extracomment>
        <translation>بلغ طول الجزء %1 حدّه الأدنى، %2</translation>
    </message>
    <message>
        <source>the three lines add up to %1, the shortest the cable can be</source>
        <extracomment>Said when shortening a line does nothing: the sum of the three lengths is already %1</extracomment>
        <translation>مجموع أطوال الأجزاء الثلاثة %1، وهو أقصر ما يمكن أن يكون عليه الحبل</translation>
    </message>
    <message>
        <source>Data hidden.</source>
        <extracomment>Said when the readout of data disappears from the picture</extracomment>
        <translation>أُخفيت القيم.</translation>
    </message>
    <message>
        <source>Starting cable: all three lines %1 long, both weights %2.</source>
        <extracomment>Said after reset: %1 is each line&apos;s length in units, %2 each load&apos;s weight (whole numbers)</extracomment>
        <translation>الحبل في وضعه الابتدائي: طول كل جزء من الأجزاء الثلاثة %1، ووزن كل من الحملين %2.</translation>
    </message>
    <message>
        <source>line %1 length %2, its longest</source>
        <extracomment>Said where a held button stopped: line %1 is %2 units long, the most a line can be</extracomment>
        <translation>طول الجزء %1 يساوي %2، وهو حدّه الأقصى</translation>
    </message>
    <message>
        <source>line %1 length %2, its shortest</source>
        <extracomment>Said where a held button stopped: line %1 is %2 units long, the least a line can be</extracomment>
        <translation>طول الجزء %1 يساوي %2، وهو حدّه الأدنى</translation>
    </message>
    <message>
        <source>line %1 length %2; the three lines add up to %3, the longest the cable can be</source>
        <extracomment>Said where a held button stopped: line %1 is %2 units long, and the three lengths add up to %3, the most they can</extracomment>
        <translation>طول الجزء %1 يساوي %2؛ مجموع أطوال الأجزاء الثلاثة %3، وهو أطول ما يمكن أن يكون عليه الحبل</translation>
    </message>
    <message>
        <source>line %1 length %2; the three lines add up to %3, the shortest the cable can be</source>
        <extracomment>Said where a held button stopped: line %1 is %2 units long, and the three lengths add up to %3, the least they can</extracomment>
        <translation>طول الجزء %1 يساوي %2؛ مجموع أطوال الأجزاء الثلاثة %3، وهو أقصر ما يمكن أن يكون عليه الحبل</translation>
    </message>
    <message>
        <source>load %1 weight %2, its heaviest</source>
        <extracomment>Said where a held button stopped: load %1 weighs %2 force units, the most it can</extracomment>
        <translation>وزن الحمل %1 يساوي %2، وهو حدّه الأقصى</translation>
    </message>
    <message>
        <source>load %1 weight %2, its lightest</source>
        <extracomment>Said where a held button stopped: load %1 weighs %2 force units, the least it can</extracomment>
        <translation>وزن الحمل %1 يساوي %2، وهو حدّه الأدنى</translation>
    </message>
    <message>
        <source>%1.</source>
        <extracomment>Makes what was said (%1), such as &quot;load 1 weight 2&quot;, a sentence, before the next one: only the full stop of the language</extracomment>
        <translation>%1.</translation>
    </message>
    <message>
        <source>Lines %1, %2 and %3 long, loads %4 and %5.</source>
        <extracomment>The first words of the picture&apos;s description: the lengths of lines 1 to 3 (%1 to %3) and the weights of loads 1 and 2 (%4, %5), whole numbers. The status line&apos;s word follows</extracomment>
        <translation>أطوال الأجزاء %1 و%2 و%3، ووزنا الحملين %4 و%5.</translation>
    </message>
    <message>
        <source>Lengths of the lines: %1, %2, %3; weights of the loads: %4, %5</source>
        <extracomment>One line under a printed picture, and the first line of the numbers copied with it: the lengths of line 1, 2 and 3 (%1 to %3) and the weights of load 1 and 2 (%4, %5)</extracomment>
        <translation>أطوال الأجزاء: %1، %2، %3؛ وزنا الحملين: %4، %5</translation>
    </message>
    <message>
        <source>straight up</source>
        <extracomment>How a line pulls a load, put into the sentence &quot;pulling %1 with 3.10&quot;</extracomment>
        <translation>رأسيًا إلى الأعلى</translation>
    </message>
    <message>
        <source>straight down</source>
        <extracomment>How a line pulls a load, put into the sentence &quot;pulling %1 with 3.10&quot;</extracomment>
        <translation>رأسيًا إلى الأسفل</translation>
    </message>
    <message>
        <source>up and slightly to the left</source>
        <extracomment>How a line pulls a load, put into the sentence &quot;pulling %1 with 3.10&quot;: steeply up, a little to the left</extracomment>
        <translation>إلى الأعلى ومائلًا قليلًا إلى اليسار</translation>
    </message>
    <message>
        <source>down and slightly to the left</source>
        <extracomment>How a line pulls a load, put into the sentence &quot;pulling %1 with 3.10&quot;: steeply down, a little to the left</extracomment>
        <translation>إلى الأسفل ومائلًا قليلًا إلى اليسار</translation>
    </message>
    <message>
        <source>up and slightly to the right</source>
        <extracomment>How a line pulls a load, put into the sentence &quot;pulling %1 with 3.10&quot;: steeply up, a little to the right</extracomment>
        <translation>إلى الأعلى ومائلًا قليلًا إلى اليمين</translation>
    </message>
    <message>
        <source>down and slightly to the right</source>
        <extracomment>How a line pulls a load, put into the sentence &quot;pulling %1 with 3.10&quot;: steeply down, a little to the right</extracomment>
        <translation>إلى الأسفل ومائلًا قليلًا إلى اليمين</translation>
    </message>
    <message>
        <source>up and to the left</source>
        <extracomment>How a line pulls a load, put into the sentence &quot;pulling %1 with 3.10&quot;: up at a slant, to the left</extracomment>
        <translation>إلى الأعلى وإلى اليسار</translation>
    </message>
    <message>
        <source>down and to the left</source>
        <extracomment>How a line pulls a load, put into the sentence &quot;pulling %1 with 3.10&quot;: down at a slant, to the left</extracomment>
        <translation>إلى الأسفل وإلى اليسار</translation>
    </message>
    <message>
        <source>up and to the right</source>
        <extracomment>How a line pulls a load, put into the sentence &quot;pulling %1 with 3.10&quot;: up at a slant, to the right</extracomment>
        <translation>إلى الأعلى وإلى اليمين</translation>
    </message>
    <message>
        <source>down and to the right</source>
        <extracomment>How a line pulls a load, put into the sentence &quot;pulling %1 with 3.10&quot;: down at a slant, to the right</extracomment>
        <translation>إلى الأسفل وإلى اليمين</translation>
    </message>
    <message>
        <source>to the left and slightly up</source>
        <extracomment>How a line pulls a load, put into the sentence &quot;pulling %1 with 3.10&quot;: mostly to the left, a little up</extracomment>
        <translation>إلى اليسار ومائلًا قليلًا إلى الأعلى</translation>
    </message>
    <message>
        <source>to the left and slightly down</source>
        <extracomment>How a line pulls a load, put into the sentence &quot;pulling %1 with 3.10&quot;: mostly to the left, a little down</extracomment>
        <translation>إلى اليسار ومائلًا قليلًا إلى الأسفل</translation>
    </message>
    <message>
        <source>to the right and slightly up</source>
        <extracomment>How a line pulls a load, put into the sentence &quot;pulling %1 with 3.10&quot;: mostly to the right, a little up</extracomment>
        <translation>إلى اليمين ومائلًا قليلًا إلى الأعلى</translation>
    </message>
    <message>
        <source>to the right and slightly down</source>
        <extracomment>How a line pulls a load, put into the sentence &quot;pulling %1 with 3.10&quot;: mostly to the right, a little down</extracomment>
        <translation>إلى اليمين ومائلًا قليلًا إلى الأسفل</translation>
    </message>
    <message>
        <source>to the left</source>
        <extracomment>How a line pulls a load, put into the sentence &quot;pulling %1 with 3.10&quot;: level, to the left</extracomment>
        <translation>إلى اليسار</translation>
    </message>
    <message>
        <source>to the right</source>
        <extracomment>How a line pulls a load, put into the sentence &quot;pulling %1 with 3.10&quot;: level, to the right</extracomment>
        <translation>إلى اليمين</translation>
    </message>
    <message>
        <source>At load %1 the weight %2 is held by line %3, pulling %4 with %5, and line %6, pulling %7 with %8.</source>
        <extracomment>The balance at a load, in the picture&apos;s description while the forces are shown: load %1 with weight %2 (a whole number) hangs from line %3 and line %6; %4 and %7 are the ways they pull it (such as &quot;up and to the left&quot;), %5 and %8 their tensions (decimal numbers such as 3.10)</extracomment>
        <translation>عند الحمل %1 يُحمل الوزن %2 بجزأين: الجزء %3 يشدّه %4 بقوة %5، والجزء %6 يشدّه %7 بقوة %8.</translation>
    </message>
    <message>
        <source>In the force polygon the weights %1 and %2 stand one under the other, %3 in all, and the rays from the pole along the three lines close it: line 1 carries %4 of the weight up to the left support, line 3 the other %5 up to the right support, and all three pull sideways with %6.</source>
        <extracomment>The force polygon in the picture&apos;s description: %1 and %2 are the two weights and %3 their sum (whole numbers); line 1 carries %4 of it, line 3 the rest, %5; every line pulls sideways with %6 (decimal numbers such as 2.92)</extracomment>
        <translation>في مضلع القوى يُرسم الوزنان %1 و%2 أحدهما تحت الآخر، ومجموعهما %3، وتُغلقه الأشعة الخارجة من القطب موازيةً للأجزاء الثلاثة: ينقل الجزء 1 من هذا المجموع %4 إلى المسند الأيسر، وينقل الجزء 3 الباقي، %5، إلى المسند الأيمن، والشد الأفقي في الأجزاء الثلاثة واحد ويساوي %6.</translation>
    </message>
    <message>
        <source>Forces shown: arrows at the loads and the force polygon.</source>
        <extracomment>Said when the force view appears in the picture: arrows of the forces at each load, and the force polygon in a box of its own</extracomment>
        <translation>عُرضت القوى: أسهم عند الحملين ومضلع القوى.</translation>
    </message>
    <message>
        <source>Forces hidden.</source>
        <extracomment>Said when the force view disappears from the picture</extracomment>
        <translation>أُخفيت القوى.</translation>
    </message>
    <message>
        <source>Data shown: load 1 x %1, load 1 y %2, load 2 x %3, load 2 y %4, tension in line 1 %5, tension in line 2 %6, tension in line 3 %7.</source>
        <extracomment>Said when the readout appears. x and y: where a load is, as the readout writes them (x from the left support, y downwards); tension: the force along a line. All seven are decimal numbers such as 6.500</extracomment>
        <translation>عُرضت القيم: الحمل 1 عند x %1 وy %2، والحمل 2 عند x %3 وy %4، والشد في الجزء 1 %5، وفي الجزء 2 %6، وفي الجزء 3 %7.</translation>
    </message>
</context>
<context>
    <name>readout</name>
    <message>
        <source>load%1</source>
        <extracomment>The readout drawn in the picture: the title of load %1&apos;s rows (a hanging weight), with no space before the number; at most 56 pixels wide in the readout&apos;s font</extracomment>
        <translation>حمل%1</translation>
    </message>
    <message>
        <source>x= </source>
        <extracomment>The readout: a load&apos;s x, from the left support, followed by its value</extracomment>
        <translation>‎x= ‎</translation>
    </message>
    <message>
        <source>y= </source>
        <extracomment>The readout: a load&apos;s y, downwards from the supports, followed by its value</extracomment>
        <translation>‎y= ‎</translation>
    </message>
    <message>
        <source>line%1</source>
        <extracomment>The readout: the title of line %1&apos;s row (a straight piece of the cable), with no space before the number; at most 56 pixels wide in the readout&apos;s font</extracomment>
        <translation>جزء%1</translation>
    </message>
    <message>
        <source>F= </source>
        <extracomment>The readout: the tension (force) in a line, followed by its value</extracomment>
        <translation>‎F= ‎</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <extracomment>The force polygon in the picture: the ray of line %1 of the cable and its tension %2 (a decimal number such as 3.10). Keep it short: it stands beside the polygon</extracomment>
        <translation>الجزء %1: %2</translation>
    </message>
    <message>
        <source>load %1: %2</source>
        <extracomment>The force polygon in the picture: the piece of the load line that is the weight of load %1, and that weight %2 (a whole number). Keep it short: it stands beside the polygon</extracomment>
        <translation>الحمل %1: %2</translation>
    </message>
    <message>
        <source>H = %1</source>
        <extracomment>The force polygon in the picture: H, the horizontal pull that all lines share, measured from the load line to the pole; %1 a decimal number such as 0.64</extracomment>
        <translation>H = %1</translation>
    </message>
    <message>
        <source>Force polygon</source>
        <extracomment>The title of the box in the picture that holds the force polygon of the cable</extracomment>
        <translation>مضلع القوى</translation>
    </message>
    <message>
        <source>1 force unit = %1 units of length</source>
        <extracomment>The scale of the force polygon, written in its box: %1 is a decimal number such as 0.5 or 2.0; a unit of length is one square of the picture&apos;s grid</extracomment>
        <translation>1 وحدة قوة = %1 وحدة طول</translation>
    </message>
    <message>
        <source>Force arrows: 1 force unit = %1 units of length</source>
        <extracomment>The scale of the force arrows at the loads, written in the picture: %1 is a decimal number such as 0.5 or 2.0; a unit of length is one square of the picture&apos;s grid</extracomment>
        <translation>أسهم القوى: 1 وحدة قوة = %1 وحدة طول</translation>
    </message>
</context>
<context>
    <name>zerlinth</name>
    <message>
        <source>not enough memory to draw the window</source>
        <translation>لا توجد ذاكرة كافية لرسم النافذة</translation>
    </message>
    <message>
        <source>the scale factor %1 is too small to draw the window</source>
        <extracomment>%1 is a scale factor such as 0.25 (QT_SCALE_FACTOR)</extracomment>
        <translation>معامل التكبير %1 أصغر من أن تُرسم به النافذة</translation>
    </message>
    <message>
        <source>no fonts found; install the package fonts-liberation2</source>
        <extracomment>fonts-liberation2 is the name of a Debian package: keep it as it is</extracomment>
        <translation>لم يُعثر على أي خط؛ ثبّت الحزمة fonts-liberation2</translation>
    </message>
    <message>
        <source>no display to open the window on; start Zerlinth from a desktop session, or set DISPLAY to a running X server</source>
        <extracomment>DISPLAY is the name of an environment variable: keep it as it is</extracomment>
        <translation>لا توجد شاشة تُفتح عليها النافذة؛ شغّل Zerlinth من جلسة سطح مكتب، أو اضبط DISPLAY على خادم X يعمل</translation>
    </message>
    <message>
        <source>cannot open a window: Qt has no window system &quot;%1&quot; here (QT_QPA_PLATFORM); unset QT_QPA_PLATFORM, or set it to xcb</source>
        <extracomment>%1 is the name of a window system such as xcb; QT_QPA_PLATFORM and xcb stay as they are</extracomment>
        <translation>تعذّر فتح نافذة: ليس لدى Qt هنا نظام النوافذ &quot;%1&quot; (QT_QPA_PLATFORM)؛ احذف المتغير QT_QPA_PLATFORM، أو اضبطه على xcb</translation>
    </message>
    <message>
        <source>cannot open a window: no X server answers on display &quot;%1&quot; (DISPLAY); start Zerlinth from a desktop session, or set DISPLAY to a running X server</source>
        <extracomment>%1 is an X display such as :0; DISPLAY stays as it is</extracomment>
        <translation>تعذّر فتح نافذة: لا يستجيب أي خادم X على الشاشة &quot;%1&quot; (DISPLAY)؛ شغّل Zerlinth من جلسة سطح مكتب، أو اضبط DISPLAY على خادم X يعمل</translation>
    </message>
    <message>
        <source>cannot open a window: no Wayland compositor answers on &quot;%1&quot; (WAYLAND_DISPLAY); start Zerlinth from a desktop session, or set QT_QPA_PLATFORM=xcb to use an X server</source>
        <extracomment>%1 is a Wayland socket such as wayland-0; WAYLAND_DISPLAY and QT_QPA_PLATFORM=xcb stay as they are</extracomment>
        <translation>تعذّر فتح نافذة: لا يستجيب أي مركِّب Wayland على &quot;%1&quot; (WAYLAND_DISPLAY)؛ شغّل Zerlinth من جلسة سطح مكتب، أو اضبط QT_QPA_PLATFORM=xcb لاستخدام خادم X</translation>
    </message>
    <message>
        <source>cannot open a window with the window system &quot;%1&quot;: %2</source>
        <extracomment>%1 is the name of a window system, %2 Qt&apos;s own reason, in English</extracomment>
        <translation>تعذّر فتح نافذة بنظام النوافذ &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>%1 needs a value, such as %1 %2</source>
        <extracomment>%1 is an option as the user wrote it (--lengths), %2 an example of its value</extracomment>
        <translation>يحتاج الخيار %1 إلى قيمة، مثل %1 %2</translation>
    </message>
    <message>
        <source>%1 takes no value</source>
        <extracomment>%1 is an option as the user wrote it, such as --show-data</extracomment>
        <translation>لا يأخذ الخيار %1 أي قيمة</translation>
    </message>
    <message>
        <source>the command line cannot be read; zerlinth --help lists the options</source>
        <extracomment>The command line could not be read for a reason not told apart</extracomment>
        <translation>تتعذّر قراءة سطر الأوامر؛ يسرد zerlinth --help الخيارات</translation>
    </message>
    <message>
        <source>--lengths takes three lengths separated by commas, such as 10,20,8; &quot;%1&quot; has %2</source>
        <extracomment>%1 is the value given to --lengths, %2 how many numbers it holds</extracomment>
        <translation>يأخذ الخيار --lengths ثلاثة أطوال تفصل بينها فواصل، مثل 10,20,8؛ وعددها في &quot;%1&quot; هو %2</translation>
    </message>
    <message>
        <source>--weights takes two weights separated by commas, such as 3,5; &quot;%1&quot; has %2</source>
        <translation>يأخذ الخيار --weights وزنين تفصل بينهما فاصلة، مثل 3,5؛ وعددها في &quot;%1&quot; هو %2</translation>
    </message>
    <message>
        <source>each length must be a whole number; &quot;%1&quot; is not one</source>
        <extracomment>%1 is what was given instead of a whole number, such as &quot;ten&quot;</extracomment>
        <translation>يجب أن يكون كل طول عددًا صحيحًا؛ و&quot;%1&quot; ليس كذلك</translation>
    </message>
    <message>
        <source>each weight must be a whole number; &quot;%1&quot; is not one</source>
        <translation>يجب أن يكون كل وزن عددًا صحيحًا؛ و&quot;%1&quot; ليس كذلك</translation>
    </message>
    <message>
        <source>each length must be between %1 and %2; line %3 is %4</source>
        <extracomment>%1 and %2 are the shortest and longest length, %3 the number of the line, %4 the length given for it</extracomment>
        <translation>يجب أن يكون كل طول بين %1 و%2؛ وطول الجزء %3 هو %4</translation>
    </message>
    <message>
        <source>the three lengths must add up to between %1 and %2; %3 + %4 + %5 = %6</source>
        <extracomment>%1 and %2 are the least and the greatest sum of the lengths; then the three lengths given (%3, %4, %5) and their sum (%6)</extracomment>
        <translation>يجب أن يكون مجموع الأطوال الثلاثة بين %1 و%2؛ %3 + %4 + %5 = %6</translation>
    </message>
    <message>
        <source>each weight must be between %1 and %2; load %3 is %4</source>
        <extracomment>%1 and %2 are the least and the greatest weight, %3 the number of the load, %4 the weight given for it</extracomment>
        <translation>يجب أن يكون كل وزن بين %1 و%2؛ ووزن الحمل %3 هو %4</translation>
    </message>
    <message>
        <source>cannot tell what picture to write to &quot;%1&quot;: the file name must end in .png or .svg</source>
        <extracomment>%1 is the file name given to --export</extracomment>
        <translation>لا يُعرف نوع الصورة التي تُكتب في &quot;%1&quot;: يجب أن ينتهي اسم الملف بـ .png أو .svg</translation>
    </message>
    <message>
        <source>--scale must be %1, %2 or %3; &quot;%4&quot; is none of them</source>
        <extracomment>%1, %2 and %3 are the scales --scale takes (1, 2, 4), %4 the value given</extracomment>
        <translation>يجب أن تكون قيمة --scale %1 أو %2 أو %3؛ و&quot;%4&quot; ليست أيًّا منها</translation>
    </message>
    <message>
        <source>--scale is for --export to a PNG file</source>
        <extracomment>--scale and --export are options; keep them as they are</extracomment>
        <translation>الخيار --scale خاص بـ --export إلى ملف PNG</translation>
    </message>
    <message>
        <source>no shape of this cable was found</source>
        <translation>لم يُعثر على شكل لهذا الحبل</translation>
    </message>
    <message>
        <source>not enough memory to draw the picture</source>
        <translation>الذاكرة لا تكفي لرسم الصورة</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <extracomment>%1 is the file name given to --export, %2 why it was not written</extracomment>
        <translation>تتعذّر كتابة %1: %2</translation>
    </message>
    <message>
        <source>unknown option %1; zerlinth --help lists the options</source>
        <extracomment>%1 is the option as the user wrote it, such as --colour</extracomment>
        <translation>خيار غير معروف %1؛ يسرد zerlinth --help الخيارات</translation>
    </message>
    <message>
        <source>unexpected argument &quot;%1&quot;; zerlinth --help lists the options</source>
        <extracomment>%1 is an argument that is no option, such as a file name given without --export</extracomment>
        <translation>وسيط غير متوقع &quot;%1&quot;؛ يسرد zerlinth --help الخيارات</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <extracomment>--help: what the option does</extracomment>
        <translation>يعرض هذه المساعدة ثم يخرج.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <extracomment>--version: what the option does</extracomment>
        <translation>يعرض الإصدار ثم يخرج.</translation>
    </message>
    <message>
        <source>Start with these lengths of line 1, 2 and 3: whole numbers from %1 to %2 that add up to between %3 and %4 (%5 each without this option).</source>
        <extracomment>--lengths: %1 and %2 are the shortest and longest length, %3 and %4 the least and the greatest sum of the three, %5 the length of each without the option</extracomment>
        <translation>يبدأ بهذه الأطوال للأجزاء 1 و2 و3: أعداد صحيحة من %1 إلى %2 مجموعها بين %3 و%4 (%5 لكل جزء دون هذا الخيار).</translation>
    </message>
    <message>
        <source>Start with these weights of load 1 and 2: whole numbers from %1 to %2 (%3 each without this option).</source>
        <extracomment>--weights: %1 and %2 are the least and the greatest weight, %3 the weight of each without the option</extracomment>
        <translation>يبدأ بهذين الوزنين للحملين 1 و2: عددان صحيحان من %1 إلى %2 (%3 لكل حمل دون هذا الخيار).</translation>
    </message>
    <message>
        <source>Start with the readout shown: where the loads hang and the tension in each line.</source>
        <extracomment>--show-data: what the option does; the readout is what the button &quot;show data&quot; shows</extracomment>
        <translation>يبدأ والقيم معروضة: موضع الحملين والشد في كل جزء.</translation>
    </message>
    <message>
        <source>Write the picture of the cable to FILE and exit, without opening a window: a PNG image, or an SVG drawing for a name that ends in .svg.</source>
        <extracomment>--export: what the option does; FILE stays as it is</extracomment>
        <translation>يكتب صورة الحبل في FILE ثم يخرج دون فتح نافذة: صورة PNG، أو رسم SVG إن انتهى الاسم بـ .svg.</translation>
    </message>
    <message>
        <source>With --export to a PNG file: %1, %2 or %3 pixels of the image to each pixel of the picture on the screen (%1 without this option).</source>
        <extracomment>--scale: %1, %2 and %3 are the scales it takes (1, 2, 4); --export stays as it is</extracomment>
        <translation>مع --export إلى ملف PNG: %1 أو %2 أو %3 بكسل في الملف لكل بكسل من الصورة على الشاشة (%1 دون هذا الخيار).</translation>
    </message>
    <message>
        <source>Usage: %1 [options]</source>
        <extracomment>The first line of --help; %1 is the program&apos;s name, zerlinth</extracomment>
        <translation>الاستخدام: %1 [خيارات]</translation>
    </message>
    <message>
        <source>Practise statics with a cable of three lines carrying two loads. Without options Zerlinth opens its window with the starting cable, the one reset brings back.</source>
        <extracomment>--help: what the program is and does without options</extracomment>
        <translation>تدرّب على الاستاتيكا بحبل من ثلاثة أجزاء يحمل حملين. دون خيارات يفتح Zerlinth نافذته بالحبل في وضعه الابتدائي، وهو الحبل الذي يعيده الزر &quot;إعادة ضبط&quot;.</translation>
    </message>
    <message>
        <source>Options:</source>
        <extracomment>--help: the heading of the list of options</extracomment>
        <translation>الخيارات:</translation>
    </message>
    <message>
        <source>The window also takes the options of Qt, such as -platform and -display.</source>
        <extracomment>--help: after the options; -platform and -display are options of Qt, keep them as they are</extracomment>
        <translation>تقبل النافذة أيضًا خيارات Qt، مثل -platform و-display.</translation>
    </message>
    <message>
        <source>Examples:</source>
        <extracomment>--help: the heading of the examples, which are command lines</extracomment>
        <translation>أمثلة:</translation>
    </message>
    <message>
        <source>Free software under the GNU General Public License, version 3 or later; it comes with no warranty.</source>
        <extracomment>--version: the line under the version</extracomment>
        <translation>برنامج حر بموجب رخصة جنو العمومية (GNU GPL)، الإصدار 3 أو أي إصدار لاحق؛ ويُقدَّم دون أي ضمان.</translation>
    </message>
    <message>
        <source>there is no folder %1</source>
        <extracomment>Why a file was not written (after &quot;cannot write FILE: &quot;): %1 is the folder it was to go in, which does not exist or is not a folder</extracomment>
        <translation>لا يوجد مجلد %1</translation>
    </message>
    <message>
        <source>the folder %1 cannot be written</source>
        <extracomment>Why a file was not written (after &quot;cannot write FILE: &quot;): %1 is the folder</extracomment>
        <translation>لا يمكن الكتابة في المجلد %1</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <extracomment>Why a file was not written (after &quot;cannot write FILE: &quot;)</extracomment>
        <translation>القرص ممتلئ</translation>
    </message>
    <message>
        <source>cannot draw the window: the display has %1 bits per pixel and Zerlinth needs at least %2; run the display at a colour depth of 24 bits</source>
        <extracomment>%1 is the display&apos;s number of bits per pixel, such as 8; %2 the fewest that serve</extracomment>
        <translation>تعذّر رسم النافذة: للشاشة %1 بت لكل بكسل، ويحتاج Zerlinth إلى %2 على الأقل؛ شغّل الشاشة بعمق ألوان 24 بت</translation>
    </message>
    <message>
        <source>cannot read the keyboard: the X server on display &quot;%1&quot; has no keyboard extension (XKEYBOARD), without which a held key cannot be told from keys pressed again; start Zerlinth on an X server that has it</source>
        <extracomment>%1 is an X display such as :0; XKEYBOARD is the name of the X server&apos;s keyboard extension: keep it as it is</extracomment>
        <translation>تعذّرت قراءة لوحة المفاتيح: ليس لخادم X على الشاشة &quot;%1&quot; امتداد لوحة المفاتيح (XKEYBOARD)، ومن دونه لا يُميَّز مفتاح مضغوط باستمرار من مفاتيح تُضغط من جديد؛ شغّل Zerlinth على خادم X فيه هذا الامتداد</translation>
    </message>
    <message>
        <source>cannot open a window: the desktop is a Wayland session (WAYLAND_DISPLAY &quot;%1&quot;), Qt&apos;s Wayland platform is not installed and no X server is named (DISPLAY); install the package qt6-wayland, or set DISPLAY to a running X server</source>
        <extracomment>%1 is a Wayland socket such as wayland-0; WAYLAND_DISPLAY, DISPLAY and qt6-wayland (a Debian package) stay as they are</extracomment>
        <translation>تعذّر فتح نافذة: سطح المكتب جلسة Wayland (WAYLAND_DISPLAY &quot;%1&quot;)، ومنصة Wayland الخاصة بـ Qt غير مثبّتة، ولم يُحدَّد أي خادم X (DISPLAY)؛ ثبّت الحزمة qt6-wayland، أو اضبط DISPLAY على خادم X يعمل</translation>
    </message>
    <message>
        <source>it could not be written whole</source>
        <extracomment>Why a file was not written (after &quot;cannot write FILE: &quot;), when the system gave no reason</extracomment>
        <translation>تعذّرت كتابته كاملًا</translation>
    </message>
    <message>
        <source>Start with the forces shown: arrows at the loads and the force polygon, as the key %1 shows them in the window.</source>
        <extracomment>--show-forces: what the option does; %1 is the key that shows and hides them in the window (F)</extracomment>
        <translation>يبدأ والقوى معروضة: أسهم عند الحملين ومضلع القوى، كما يعرضها المفتاح %1 في النافذة.</translation>
    </message>
</context>
</TS>
