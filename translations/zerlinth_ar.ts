<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar" sourcelanguage="en">
<context>
    <name>TForm1</name>
    <message>
        <source>OK</source>
        <extracomment>The status line after every change that worked</extracomment>
        <translation>تم</translation>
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
        <source>%1. %2</source>
        <extracomment>What a change said (%1) followed by the status line (%2), as one announcement</extracomment>
        <translation>%1. %2</translation>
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
        <translation>تخفيف الحمل %1</translation>
    </message>
    <message>
        <source>line %1 length</source>
        <extracomment>A value box&apos;s quantity for a screen reader: the length of line %1 of the cable</extracomment>
        <translation>طول الجزء %1</translation>
    </message>
    <message>
        <source>load %1 weight</source>
        <extracomment>A value box&apos;s quantity for a screen reader: the weight of load %1, a weight hanging from the cable</extracomment>
        <translation>وزن الحمل %1</translation>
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
        <translation>%1 أفقيًا و%2 رأسيًا</translation>
    </message>
    <message>
        <source>Load 1 hangs at %1 and load 2 at %2, in units from the left support, y downwards.</source>
        <extracomment>%1 and %2 are each a place such as &quot;x 6.5, y 7.3&quot;; the support is the fixed point the cable hangs from</extracomment>
        <translation>يتدلّى الحمل 1 على بعد %1، والحمل 2 على بعد %2، بوحدات الطول من المسند الأيسر، والبعد الرأسي نحو الأسفل.</translation>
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
        <translation>بلغ وزن الحمل %1 أقصاه، %2</translation>
    </message>
    <message>
        <source>load %1 is at its lightest, %2</source>
        <extracomment>Said when decreasing load %1 does nothing: its weight is already %2, the least it can be</extracomment>
        <translation>بلغ وزن الحمل %1 أدناه، %2</translation>
    </message>
    <message>
        <source>line %1 is at its longest, %2</source>
        <extracomment>Said when lengthening line %1 does nothing: it is already %2 units long, the most it can be</extracomment>
        <translation>بلغ طول الجزء %1 أقصاه، %2</translation>
    </message>
    <message>
        <source>the three lines add up to %1, the longest the cable can be</source>
        <extracomment>Said when lengthening a line does nothing: the sum of the three lengths is already %1</extracomment>
        <translation>مجموع أطوال الأجزاء الثلاثة %1، وهو أطول ما يمكن أن يكون عليه الحبل</translation>
    </message>
    <message>
        <source>line %1 is at its shortest, %2</source>
        <extracomment>Said when shortening line %1 does nothing: it is already %2 units long, the least it can be</extracomment>
        <translation>بلغ طول الجزء %1 أدناه، %2</translation>
    </message>
    <message>
        <source>the three lines add up to %1, the shortest the cable can be</source>
        <extracomment>Said when shortening a line does nothing: the sum of the three lengths is already %1</extracomment>
        <translation>مجموع أطوال الأجزاء الثلاثة %1، وهو أقصر ما يمكن أن يكون عليه الحبل</translation>
    </message>
    <message>
        <source>Data shown: load 1 across %1, load 1 down %2, load 2 across %3, load 2 down %4, tension in line 1 %5, tension in line 2 %6, tension in line 3 %7.</source>
        <extracomment>Said when the readout appears. Across: x, from the left support; down: y, below the supports; tension: the force along a line. All seven are decimal numbers such as 6.500</extracomment>
        <translation>عُرضت القيم: الحمل 1 أفقيًا %1 ورأسيًا %2، والحمل 2 أفقيًا %3 ورأسيًا %4، والشد في الجزء 1 %5، وفي الجزء 2 %6، وفي الجزء 3 %7.</translation>
    </message>
    <message>
        <source>Data hidden.</source>
        <extracomment>Said when the readout of data disappears from the picture</extracomment>
        <translation>أُخفيت القيم.</translation>
    </message>
    <message>
        <source>%1. Data hidden.</source>
        <extracomment>%1 is what a change said, such as &quot;load 1 weight 2&quot;; the readout of data went with the change</extracomment>
        <translation>%1. أُخفيت القيم.</translation>
    </message>
    <message>
        <source>Starting cable: all three lines %1 long, both weights %2.</source>
        <extracomment>Said after reset: %1 is each line&apos;s length in units, %2 each load&apos;s weight (whole numbers)</extracomment>
        <translation>الحبل في وضعه الابتدائي: طول كل جزء من الأجزاء الثلاثة %1، ووزن كل من الحملين %2.</translation>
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
        <translation>عند الحمل %1 يُحمل الوزن %2 بالجزء %3 الذي يشدّ %4 بقوة %5، وبالجزء %6 الذي يشدّ %7 بقوة %8.</translation>
    </message>
    <message>
        <source>In the force polygon the weights %1 and %2 stand one under the other, %3 in all, and the rays from the pole along the three lines close it: line 1 carries %4 of the weight up to the left support, line 3 the other %5 up to the right support, and all three pull sideways with %6.</source>
        <extracomment>The force polygon in the picture&apos;s description: %1 and %2 are the two weights and %3 their sum (whole numbers); line 1 carries %4 of it, line 3 the rest, %5; every line pulls sideways with %6 (decimal numbers such as 2.92)</extracomment>
        <translation>في مضلع القوى يقف الوزنان %1 و%2 أحدهما تحت الآخر، ومجموعهما %3، وتغلقه الأشعة الخارجة من القطب موازيةً للأجزاء الثلاثة: يحمل الجزء 1 من هذا الوزن %4 صعودًا إلى المسند الأيسر، ويحمل الجزء 3 الباقي %5 صعودًا إلى المسند الأيمن، وتشدّ الأجزاء الثلاثة أفقيًا بقوة %6.</translation>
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
        <translation>&#x200e;x= &#x200e;</translation>
    </message>
    <message>
        <source>y= </source>
        <extracomment>The readout: a load&apos;s y, downwards from the supports, followed by its value</extracomment>
        <translation>&#x200e;y= &#x200e;</translation>
    </message>
    <message>
        <source>line%1</source>
        <extracomment>The readout: the title of line %1&apos;s row (a straight piece of the cable), with no space before the number; at most 56 pixels wide in the readout&apos;s font</extracomment>
        <translation>جزء%1</translation>
    </message>
    <message>
        <source>F= </source>
        <extracomment>The readout: the tension (force) in a line, followed by its value</extracomment>
        <translation>&#x200e;F= &#x200e;</translation>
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
        <source>zerlinth: not enough memory to draw the window</source>
        <translation>zerlinth: لا توجد ذاكرة كافية لرسم النافذة</translation>
    </message>
    <message>
        <source>zerlinth: the scale factor %1 is too small to draw the window</source>
        <extracomment>%1 is a scale factor such as 0.25 (QT_SCALE_FACTOR)</extracomment>
        <translation>zerlinth: معامل التكبير %1 أصغر من أن تُرسم به النافذة</translation>
    </message>
    <message>
        <source>zerlinth: no fonts found; install the package fonts-liberation2</source>
        <extracomment>fonts-liberation2 is the name of a Debian package: keep it as it is</extracomment>
        <translation>zerlinth: لم يُعثر على أي خط؛ ثبّت الحزمة fonts-liberation2</translation>
    </message>
    <message>
        <source>zerlinth: no display to open the window on; start Zerlinth from a desktop session, or set DISPLAY to a running X server</source>
        <extracomment>DISPLAY is the name of an environment variable: keep it as it is</extracomment>
        <translation>zerlinth: لا توجد شاشة تُفتح عليها النافذة؛ شغّل Zerlinth من جلسة سطح مكتب، أو اضبط DISPLAY على خادم X يعمل</translation>
    </message>
    <message>
        <source>cannot open a window: Qt has no window system &quot;%1&quot; here (QT_QPA_PLATFORM); unset QT_QPA_PLATFORM, or set it to xcb</source>
        <extracomment>%1 is the name of a window system such as xcb; QT_QPA_PLATFORM and xcb stay as they are</extracomment>
        <translation>تعذّر فتح نافذة: ليس لدى Qt هنا نظام النوافذ &quot;%1&quot; (QT_QPA_PLATFORM)؛ ألغِ ضبط QT_QPA_PLATFORM، أو اضبطه على xcb</translation>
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
</context>
</TS>
