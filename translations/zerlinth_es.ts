<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>TForm1</name>
    <message>
        <source>OK</source>
        <extracomment>The status line after every change that worked</extracomment>
        <translation>Correcto</translation>
    </message>
    <message>
        <source>error: limits exceeded</source>
        <extracomment>The status line when no shape of the cable was found</extracomment>
        <translation>error: límites superados</translation>
    </message>
    <message>
        <source>no valid data</source>
        <extracomment>The status line when show data is pressed while there is no shape to show data of</extracomment>
        <translation>no hay datos válidos</translation>
    </message>
    <message>
        <source>show data</source>
        <extracomment>A button&apos;s caption, 97 pixels wide: shows the readout of data in the picture</extracomment>
        <translation>ver datos</translation>
    </message>
    <message>
        <source>hide data</source>
        <extracomment>The same button&apos;s caption while the readout is shown: hides it again</extracomment>
        <translation>ocultar datos</translation>
    </message>
    <message>
        <source>error: out of memory</source>
        <extracomment>The status line when there was no memory to draw the picture</extracomment>
        <translation>error: memoria insuficiente</translation>
    </message>
    <message>
        <source>line%1</source>
        <extracomment>The caption above the value box of line %1 (a straight piece of the cable), 27 pixels wide; no space before the number</extracomment>
        <translation>seg%1</translation>
    </message>
    <message>
        <source>load%1</source>
        <extracomment>The caption above the value box of load %1 (a hanging weight), 31 pixels wide; no space before the number</extracomment>
        <translation>carga%1</translation>
    </message>
    <message>
        <source>reset</source>
        <extracomment>A button&apos;s caption, 89 pixels wide: brings back the starting cable</extracomment>
        <translation>reiniciar</translation>
    </message>
    <message>
        <source>Help</source>
        <extracomment>A button&apos;s caption, 81 pixels wide: opens the help page</extracomment>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>the cable</source>
        <extracomment>The picture&apos;s name for a screen reader: the drawing of the cable with its loads</extracomment>
        <translation>el cable</translation>
    </message>
    <message>
        <source>The help page is not installed.</source>
        <extracomment>Said when Help is pressed but the help page was not installed with the program</extracomment>
        <translation>La página de ayuda no está instalada.</translation>
    </message>
    <message>
        <source>Opening the help page.</source>
        <extracomment>Said when Help is pressed: the help page opens in the web browser</extracomment>
        <translation>Abriendo la página de ayuda.</translation>
    </message>
    <message>
        <source>No web browser could be started.</source>
        <extracomment>Said after &quot;Opening the help page.&quot; when the desktop could not start a web browser</extracomment>
        <translation>No se pudo iniciar ningún navegador web.</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <extracomment>The picture&apos;s context menu: copies the picture and its numbers to the clipboard; &amp; marks the key that chooses it in the menu</extracomment>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>&amp;Save…</source>
        <extracomment>The picture&apos;s context menu: saves the picture in a file, asking where; &amp; marks the key that chooses it in the menu</extracomment>
        <translation>&amp;Guardar…</translation>
    </message>
    <message>
        <source>&amp;Print…</source>
        <extracomment>The picture&apos;s context menu: prints the picture, asking on which printer; &amp; marks the key that chooses it in the menu</extracomment>
        <translation>&amp;Imprimir…</translation>
    </message>
    <message>
        <source>Save the picture</source>
        <extracomment>The title of the dialog that asks where to save the picture</extracomment>
        <translation>Guardar el dibujo</translation>
    </message>
    <message>
        <source>PNG image as on the screen, %1 × %2 pixels (%3)</source>
        <extracomment>A kind of file in the save dialog: %1 × %2 is the image&apos;s width and height; keep (%3) at the end, it becomes (*.png)</extracomment>
        <translation>Imagen PNG tal como se ve en pantalla, %1 × %2 píxeles (%3)</translation>
    </message>
    <message>
        <source>PNG image at twice the size, %1 × %2 pixels (%3)</source>
        <extracomment>A kind of file in the save dialog: %1 × %2 is the image&apos;s width and height; keep (%3) at the end, it becomes (*.png)</extracomment>
        <translation>Imagen PNG al doble de tamaño, %1 × %2 píxeles (%3)</translation>
    </message>
    <message>
        <source>PNG image at four times the size, %1 × %2 pixels (%3)</source>
        <extracomment>A kind of file in the save dialog: %1 × %2 is the image&apos;s width and height; keep (%3) at the end, it becomes (*.png)</extracomment>
        <translation>Imagen PNG al cuádruple de tamaño, %1 × %2 píxeles (%3)</translation>
    </message>
    <message>
        <source>SVG drawing, sharp at any size (%1)</source>
        <extracomment>A kind of file in the save dialog: lines and text stay lines and text; keep (%1) at the end, it becomes (*.svg)</extracomment>
        <translation>Dibujo SVG, nítido a cualquier tamaño (%1)</translation>
    </message>
    <message>
        <source>Print the picture</source>
        <extracomment>The title of the dialog that asks where to print the picture</extracomment>
        <translation>Imprimir el dibujo</translation>
    </message>
    <message>
        <source>Picture copied</source>
        <extracomment>The status line, and said, when the picture and its numbers are on the clipboard</extracomment>
        <translation>Dibujo copiado</translation>
    </message>
    <message>
        <source>Saved to %1</source>
        <extracomment>The status line, and said, when the picture was saved: %1 is the file&apos;s name, such as cable-10-20-8-w3-5.png</extracomment>
        <translation>Dibujo guardado en %1</translation>
    </message>
    <message>
        <source>Could not save %1: %2</source>
        <extracomment>The status line, and said: %1 is the file&apos;s name, %2 why it was not saved, such as &quot;the disk is full&quot;</extracomment>
        <translation>No se pudo guardar %1: %2</translation>
    </message>
    <message>
        <source>Not saved: the dialog was cancelled</source>
        <extracomment>The status line, and said, when the save dialog was closed without saving</extracomment>
        <translation>No se guardó: se canceló el diálogo</translation>
    </message>
    <message>
        <source>No printer is set up; the picture can be printed to a PDF file</source>
        <extracomment>The status line, and said, as the print dialog opens on a system without printers</extracomment>
        <translation>No hay ninguna impresora configurada; el dibujo se puede imprimir en un archivo PDF</translation>
    </message>
    <message>
        <source>Picture sent to the printer %1</source>
        <extracomment>The status line, and said, when the picture went to a printer: %1 is the printer&apos;s name</extracomment>
        <translation>Dibujo enviado a la impresora %1</translation>
    </message>
    <message>
        <source>Printed to %1</source>
        <extracomment>The status line, and said, when the picture was printed to a PDF file: %1 is the file&apos;s name</extracomment>
        <translation>Dibujo impreso en %1</translation>
    </message>
    <message>
        <source>Could not print to %1: %2</source>
        <extracomment>The status line, and said: %1 is the PDF file&apos;s name, %2 why it was not written, such as &quot;the disk is full&quot;</extracomment>
        <translation>No se pudo imprimir en %1: %2</translation>
    </message>
    <message>
        <source>Could not print: the printer %1 cannot be used</source>
        <extracomment>The status line, and said: %1 is the printer&apos;s name</extracomment>
        <translation>No se pudo imprimir: no se puede usar la impresora %1</translation>
    </message>
    <message>
        <source>Not printed: the dialog was cancelled</source>
        <extracomment>The status line, and said, when the print dialog was closed without printing</extracomment>
        <translation>No se imprimió: se canceló el diálogo</translation>
    </message>
    <message>
        <source>Not enough memory for the picture</source>
        <extracomment>The status line, and said, when there was no memory to copy, save or print the picture</extracomment>
        <translation>No hay memoria suficiente para el dibujo</translation>
    </message>
    <message>
        <source>Show &amp;forces</source>
        <extracomment>The picture&apos;s context menu: an entry with a check mark that shows the forces in the picture (arrows at the loads and the force polygon) while checked; &amp; marks the key that chooses it in the menu</extracomment>
        <translation>Mostrar las &amp;fuerzas</translation>
    </message>
    <message>
        <source>Shows or hides the arrows of the forces at the loads and the force polygon</source>
        <extracomment>What the picture&apos;s action of the same name does, for a screen reader</extracomment>
        <translation>Muestra u oculta las flechas de fuerza en las cargas y el polígono de fuerzas</translation>
    </message>
</context>
<context>
    <name>cable_words</name>
    <message>
        <source>lengthen line %1</source>
        <extracomment>A button&apos;s name for a screen reader. Line: one straight piece of the cable, %1 its number</extracomment>
        <translation>alargar el segmento %1</translation>
    </message>
    <message>
        <source>shorten line %1</source>
        <extracomment>A button&apos;s name for a screen reader. Line: one straight piece of the cable, %1 its number</extracomment>
        <translation>acortar el segmento %1</translation>
    </message>
    <message>
        <source>increase load %1</source>
        <extracomment>A button&apos;s name for a screen reader: it makes the weight of load %1 heavier. Load: a weight hanging from the cable</extracomment>
        <translation>aumentar el peso de la carga %1</translation>
    </message>
    <message>
        <source>decrease load %1</source>
        <extracomment>A button&apos;s name for a screen reader: it makes the weight of load %1 lighter. Load: a weight hanging from the cable</extracomment>
        <translation>reducir el peso de la carga %1</translation>
    </message>
    <message>
        <source>line %1 length %2</source>
        <extracomment>A value box for a screen reader: line %1 of the cable is %2 units long (a whole number)</extracomment>
        <translation>longitud del segmento %1: %2</translation>
    </message>
    <message>
        <source>load %1 weight %2</source>
        <extracomment>A value box for a screen reader: load %1 weighs %2 force units (a whole number)</extracomment>
        <translation>peso de la carga %1: %2</translation>
    </message>
    <message>
        <source>line %1 is level</source>
        <extracomment>Part of the picture&apos;s description: line %1 of the cable is horizontal</extracomment>
        <translation>el segmento %1 está horizontal</translation>
    </message>
    <message>
        <source>line %1 runs down at %2 degrees</source>
        <extracomment>Part of the picture&apos;s description, going from left to right: line %1 slopes downwards by %2 degrees (a decimal number such as 12.5)</extracomment>
        <translation>el segmento %1 baja con una inclinación de %2 grados</translation>
    </message>
    <message>
        <source>line %1 runs up at %2 degrees</source>
        <extracomment>Part of the picture&apos;s description, going from left to right: line %1 slopes upwards by %2 degrees (a decimal number such as 12.5)</extracomment>
        <translation>el segmento %1 sube con una inclinación de %2 grados</translation>
    </message>
    <message>
        <source>x %1, y %2</source>
        <extracomment>Where a load hangs, put into the next sentence: x and y coordinates, decimal numbers such as 6.5</extracomment>
        <translation>x = %1; y = %2</translation>
    </message>
    <message>
        <source>Load 1 hangs at %1 and load 2 at %2, in units from the left support, y downwards.</source>
        <extracomment>%1 and %2 are each a place such as &quot;x 6.5, y 7.3&quot;; the support is the fixed point the cable hangs from</extracomment>
        <translation>En unidades desde el apoyo izquierdo, con el eje y hacia abajo, la carga 1 cuelga en %1; la carga 2, en %2.</translation>
    </message>
    <message>
        <source>From left to right, %1, %2 and %3.</source>
        <extracomment>%1, %2 and %3 are the slopes of the three lines, such as &quot;line 1 runs down at 45.0 degrees&quot;</extracomment>
        <translation>De izquierda a derecha, %1, %2 y %3.</translation>
    </message>
    <message>
        <source>All three lines pull sideways with %1; the tension in line 1 is %2, in line 2 %3 and in line 3 %4, in force units.</source>
        <extracomment>%1 is the horizontal pull that every line shares, %2 to %4 the tension in lines 1 to 3: decimal numbers such as 0.6</extracomment>
        <translation>Los tres segmentos tienen la misma componente horizontal de la tensión, %1; la tensión es %2 en el segmento 1, %3 en el segmento 2 y %4 en el segmento 3, en unidades de fuerza.</translation>
    </message>
    <message>
        <source>Both loads hang equally low.</source>
        <translation>Las dos cargas cuelgan a la misma altura.</translation>
    </message>
    <message>
        <source>Load %1 hangs lower, by %2 units.</source>
        <extracomment>%1 is 1 or 2, %2 a decimal number of length units such as 0.5</extracomment>
        <translation>La carga %1 cuelga %2 unidades más abajo.</translation>
    </message>
    <message>
        <source>Load %1 hangs below the picture, %2 units under its lower edge.</source>
        <extracomment>%1 is 1 or 2, %2 a decimal number of length units such as 0.5</extracomment>
        <translation>La carga %1 cuelga fuera del dibujo, %2 unidades por debajo de su borde inferior.</translation>
    </message>
    <message>
        <source>load %1 is at its heaviest, %2</source>
        <extracomment>Said when increasing load %1 does nothing: its weight is already %2, the most it can be</extracomment>
        <translation>la carga %1 ya tiene el peso máximo, %2</translation>
    </message>
    <message>
        <source>load %1 is at its lightest, %2</source>
        <extracomment>Said when decreasing load %1 does nothing: its weight is already %2, the least it can be</extracomment>
        <translation>la carga %1 ya tiene el peso mínimo, %2</translation>
    </message>
    <message>
        <source>line %1 is at its longest, %2</source>
        <extracomment>Said when lengthening line %1 does nothing: it is already %2 units long, the most it can be</extracomment>
        <translation>el segmento %1 ya tiene la longitud máxima, %2</translation>
    </message>
    <message>
        <source>the three lines add up to %1, the longest the cable can be</source>
        <extracomment>Said when lengthening a line does nothing: the sum of the three lengths is already %1</extracomment>
        <translation>los tres segmentos suman %1, la mayor longitud que puede tener el cable</translation>
    </message>
    <message>
        <source>line %1 is at its shortest, %2</source>
        <extracomment>Said when shortening line %1 does nothing: it is already %2 units long, the least it can be</extracomment>
        <translation>el segmento %1 ya tiene la longitud mínima, %2</translation>
    </message>
    <message>
        <source>the three lines add up to %1, the shortest the cable can be</source>
        <extracomment>Said when shortening a line does nothing: the sum of the three lengths is already %1</extracomment>
        <translation>los tres segmentos suman %1, la menor longitud que puede tener el cable</translation>
    </message>
    <message>
        <source>Data hidden.</source>
        <extracomment>Said when the readout of data disappears from the picture</extracomment>
        <translation>Datos ocultos.</translation>
    </message>
    <message>
        <source>Starting cable: all three lines %1 long, both weights %2.</source>
        <extracomment>Said after reset: %1 is each line&apos;s length in units, %2 each load&apos;s weight (whole numbers)</extracomment>
        <translation>Cable inicial: los tres segmentos miden %1 y las dos cargas pesan %2.</translation>
    </message>
    <message>
        <source>line %1 length %2, its longest</source>
        <extracomment>Said where a held button stopped: line %1 is %2 units long, the most a line can be</extracomment>
        <translation>longitud del segmento %1: %2, la longitud máxima</translation>
    </message>
    <message>
        <source>line %1 length %2, its shortest</source>
        <extracomment>Said where a held button stopped: line %1 is %2 units long, the least a line can be</extracomment>
        <translation>longitud del segmento %1: %2, la longitud mínima</translation>
    </message>
    <message>
        <source>line %1 length %2; the three lines add up to %3, the longest the cable can be</source>
        <extracomment>Said where a held button stopped: line %1 is %2 units long, and the three lengths add up to %3, the most they can</extracomment>
        <translation>longitud del segmento %1: %2; los tres segmentos suman %3, la mayor longitud que puede tener el cable</translation>
    </message>
    <message>
        <source>line %1 length %2; the three lines add up to %3, the shortest the cable can be</source>
        <extracomment>Said where a held button stopped: line %1 is %2 units long, and the three lengths add up to %3, the least they can</extracomment>
        <translation>longitud del segmento %1: %2; los tres segmentos suman %3, la menor longitud que puede tener el cable</translation>
    </message>
    <message>
        <source>load %1 weight %2, its heaviest</source>
        <extracomment>Said where a held button stopped: load %1 weighs %2 force units, the most it can</extracomment>
        <translation>peso de la carga %1: %2, el peso máximo</translation>
    </message>
    <message>
        <source>load %1 weight %2, its lightest</source>
        <extracomment>Said where a held button stopped: load %1 weighs %2 force units, the least it can</extracomment>
        <translation>peso de la carga %1: %2, el peso mínimo</translation>
    </message>
    <message>
        <source>%1.</source>
        <extracomment>Makes what was said (%1), such as &quot;load 1 weight 2&quot;, a sentence, before the next one: only the full stop of the language</extracomment>
        <translation>%1.</translation>
    </message>
    <message>
        <source>Lines %1, %2 and %3 long, loads %4 and %5.</source>
        <extracomment>The first words of the picture&apos;s description: the lengths of lines 1 to 3 (%1 to %3) and the weights of loads 1 and 2 (%4, %5), whole numbers. The status line&apos;s word follows</extracomment>
        <translation>Segmentos de %1, %2 y %3 de longitud; cargas de peso %4 y %5.</translation>
    </message>
    <message>
        <source>Lengths of the lines: %1, %2, %3; weights of the loads: %4, %5</source>
        <extracomment>One line under a printed picture, and the first line of the numbers copied with it: the lengths of line 1, 2 and 3 (%1 to %3) and the weights of load 1 and 2 (%4, %5)</extracomment>
        <translation>Longitudes de los segmentos: %1, %2, %3; pesos de las cargas: %4, %5</translation>
    </message>
    <message>
        <source>straight up</source>
        <extracomment>How a line pulls a load, put into the sentence &quot;pulling %1 with 3.10&quot;</extracomment>
        <translation>verticalmente hacia arriba</translation>
    </message>
    <message>
        <source>straight down</source>
        <extracomment>How a line pulls a load, put into the sentence &quot;pulling %1 with 3.10&quot;</extracomment>
        <translation>verticalmente hacia abajo</translation>
    </message>
    <message>
        <source>up and slightly to the left</source>
        <extracomment>How a line pulls a load, put into the sentence &quot;pulling %1 with 3.10&quot;: steeply up, a little to the left</extracomment>
        <translation>hacia arriba y un poco a la izquierda</translation>
    </message>
    <message>
        <source>down and slightly to the left</source>
        <extracomment>How a line pulls a load, put into the sentence &quot;pulling %1 with 3.10&quot;: steeply down, a little to the left</extracomment>
        <translation>hacia abajo y un poco a la izquierda</translation>
    </message>
    <message>
        <source>up and slightly to the right</source>
        <extracomment>How a line pulls a load, put into the sentence &quot;pulling %1 with 3.10&quot;: steeply up, a little to the right</extracomment>
        <translation>hacia arriba y un poco a la derecha</translation>
    </message>
    <message>
        <source>down and slightly to the right</source>
        <extracomment>How a line pulls a load, put into the sentence &quot;pulling %1 with 3.10&quot;: steeply down, a little to the right</extracomment>
        <translation>hacia abajo y un poco a la derecha</translation>
    </message>
    <message>
        <source>up and to the left</source>
        <extracomment>How a line pulls a load, put into the sentence &quot;pulling %1 with 3.10&quot;: up at a slant, to the left</extracomment>
        <translation>hacia arriba y a la izquierda</translation>
    </message>
    <message>
        <source>down and to the left</source>
        <extracomment>How a line pulls a load, put into the sentence &quot;pulling %1 with 3.10&quot;: down at a slant, to the left</extracomment>
        <translation>hacia abajo y a la izquierda</translation>
    </message>
    <message>
        <source>up and to the right</source>
        <extracomment>How a line pulls a load, put into the sentence &quot;pulling %1 with 3.10&quot;: up at a slant, to the right</extracomment>
        <translation>hacia arriba y a la derecha</translation>
    </message>
    <message>
        <source>down and to the right</source>
        <extracomment>How a line pulls a load, put into the sentence &quot;pulling %1 with 3.10&quot;: down at a slant, to the right</extracomment>
        <translation>hacia abajo y a la derecha</translation>
    </message>
    <message>
        <source>to the left and slightly up</source>
        <extracomment>How a line pulls a load, put into the sentence &quot;pulling %1 with 3.10&quot;: mostly to the left, a little up</extracomment>
        <translation>hacia la izquierda y un poco hacia arriba</translation>
    </message>
    <message>
        <source>to the left and slightly down</source>
        <extracomment>How a line pulls a load, put into the sentence &quot;pulling %1 with 3.10&quot;: mostly to the left, a little down</extracomment>
        <translation>hacia la izquierda y un poco hacia abajo</translation>
    </message>
    <message>
        <source>to the right and slightly up</source>
        <extracomment>How a line pulls a load, put into the sentence &quot;pulling %1 with 3.10&quot;: mostly to the right, a little up</extracomment>
        <translation>hacia la derecha y un poco hacia arriba</translation>
    </message>
    <message>
        <source>to the right and slightly down</source>
        <extracomment>How a line pulls a load, put into the sentence &quot;pulling %1 with 3.10&quot;: mostly to the right, a little down</extracomment>
        <translation>hacia la derecha y un poco hacia abajo</translation>
    </message>
    <message>
        <source>to the left</source>
        <extracomment>How a line pulls a load, put into the sentence &quot;pulling %1 with 3.10&quot;: level, to the left</extracomment>
        <translation>hacia la izquierda</translation>
    </message>
    <message>
        <source>to the right</source>
        <extracomment>How a line pulls a load, put into the sentence &quot;pulling %1 with 3.10&quot;: level, to the right</extracomment>
        <translation>hacia la derecha</translation>
    </message>
    <message>
        <source>At load %1 the weight %2 is held by line %3, pulling %4 with %5, and line %6, pulling %7 with %8.</source>
        <extracomment>The balance at a load, in the picture&apos;s description while the forces are shown: load %1 with weight %2 (a whole number) hangs from line %3 and line %6; %4 and %7 are the ways they pull it (such as &quot;up and to the left&quot;), %5 and %8 their tensions (decimal numbers such as 3.10)</extracomment>
        <translation>La carga %1, de peso %2, está sostenida por el segmento %3, que tira %4 con una tensión de %5, y por el segmento %6, que tira %7 con una tensión de %8.</translation>
    </message>
    <message>
        <source>In the force polygon the weights %1 and %2 stand one under the other, %3 in all, and the rays from the pole along the three lines close it: line 1 carries %4 of the weight up to the left support, line 3 the other %5 up to the right support, and all three pull sideways with %6.</source>
        <extracomment>The force polygon in the picture&apos;s description: %1 and %2 are the two weights and %3 their sum (whole numbers); line 1 carries %4 of it, line 3 the rest, %5; every line pulls sideways with %6 (decimal numbers such as 2.92)</extracomment>
        <translation>En el polígono de fuerzas, los pesos %1 y %2 están uno debajo del otro, %3 en total, y los rayos que salen del polo, paralelos a los tres segmentos, lo cierran: el segmento 1 lleva %4 de ese peso al apoyo izquierdo, el segmento 3 el resto, %5, al apoyo derecho, y la componente horizontal de la tensión es %6 en los tres.</translation>
    </message>
    <message>
        <source>Forces shown: arrows at the loads and the force polygon.</source>
        <extracomment>Said when the force view appears in the picture: arrows of the forces at each load, and the force polygon in a box of its own</extracomment>
        <translation>Fuerzas mostradas: flechas en las cargas y polígono de fuerzas.</translation>
    </message>
    <message>
        <source>Forces hidden.</source>
        <extracomment>Said when the force view disappears from the picture</extracomment>
        <translation>Fuerzas ocultas.</translation>
    </message>
    <message>
        <source>Data shown: load 1 x %1, load 1 y %2, load 2 x %3, load 2 y %4, tension in line 1 %5, tension in line 2 %6, tension in line 3 %7.</source>
        <extracomment>Said when the readout appears. x and y: where a load is, as the readout writes them (x from the left support, y downwards); tension: the force along a line. All seven are decimal numbers such as 6.500</extracomment>
        <translation>Datos mostrados: carga 1 en x = %1; y = %2; carga 2 en x = %3; y = %4; tensión de %5 en el segmento 1, de %6 en el segmento 2 y de %7 en el segmento 3.</translation>
    </message>
</context>
<context>
    <name>readout</name>
    <message>
        <source>load%1</source>
        <extracomment>The readout drawn in the picture: the title of load %1&apos;s rows (a hanging weight), with no space before the number; at most 56 pixels wide in the readout&apos;s font</extracomment>
        <translation>carga%1</translation>
    </message>
    <message>
        <source>x= </source>
        <extracomment>The readout: a load&apos;s x, from the left support, followed by its value</extracomment>
        <translation>x= </translation>
    </message>
    <message>
        <source>y= </source>
        <extracomment>The readout: a load&apos;s y, downwards from the supports, followed by its value</extracomment>
        <translation>y= </translation>
    </message>
    <message>
        <source>line%1</source>
        <extracomment>The readout: the title of line %1&apos;s row (a straight piece of the cable), with no space before the number; at most 56 pixels wide in the readout&apos;s font</extracomment>
        <translation>seg%1</translation>
    </message>
    <message>
        <source>F= </source>
        <extracomment>The readout: the tension (force) in a line, followed by its value</extracomment>
        <translation>F= </translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <extracomment>The force polygon in the picture: the ray of line %1 of the cable and its tension %2 (a decimal number such as 3.10). Keep it short: it stands beside the polygon</extracomment>
        <translation>segmento %1: %2</translation>
    </message>
    <message>
        <source>load %1: %2</source>
        <extracomment>The force polygon in the picture: the piece of the load line that is the weight of load %1, and that weight %2 (a whole number). Keep it short: it stands beside the polygon</extracomment>
        <translation>carga %1: %2</translation>
    </message>
    <message>
        <source>H = %1</source>
        <extracomment>The force polygon in the picture: H, the horizontal pull that all lines share, measured from the load line to the pole; %1 a decimal number such as 0.64</extracomment>
        <translation>H = %1</translation>
    </message>
    <message>
        <source>Force polygon</source>
        <extracomment>The title of the box in the picture that holds the force polygon of the cable</extracomment>
        <translation>Polígono de fuerzas</translation>
    </message>
    <message>
        <source>1 force unit = %1 units of length</source>
        <extracomment>The scale of the force polygon, written in its box: %1 is a decimal number such as 0.5 or 2.0; a unit of length is one square of the picture&apos;s grid</extracomment>
        <translation>1 unidad de fuerza = %1 unidades de longitud</translation>
    </message>
    <message>
        <source>Force arrows: 1 force unit = %1 units of length</source>
        <extracomment>The scale of the force arrows at the loads, written in the picture: %1 is a decimal number such as 0.5 or 2.0; a unit of length is one square of the picture&apos;s grid</extracomment>
        <translation>Escala de las flechas: 1 unidad de fuerza = %1 unidades de longitud</translation>
    </message>
</context>
<context>
    <name>zerlinth</name>
    <message>
        <source>not enough memory to draw the window</source>
        <translation>no hay memoria suficiente para dibujar la ventana</translation>
    </message>
    <message>
        <source>the scale factor %1 is too small to draw the window</source>
        <extracomment>%1 is a scale factor such as 0.25 (QT_SCALE_FACTOR)</extracomment>
        <translation>el factor de escala %1 es demasiado pequeño para dibujar la ventana</translation>
    </message>
    <message>
        <source>no fonts found; install the package fonts-liberation2</source>
        <extracomment>fonts-liberation2 is the name of a Debian package: keep it as it is</extracomment>
        <translation>no se encontró ninguna fuente tipográfica; instale el paquete fonts-liberation2</translation>
    </message>
    <message>
        <source>no display to open the window on; start Zerlinth from a desktop session, or set DISPLAY to a running X server</source>
        <extracomment>DISPLAY is the name of an environment variable: keep it as it is</extracomment>
        <translation>no hay ninguna pantalla en la que abrir la ventana; inicie Zerlinth desde una sesión de escritorio o haga que DISPLAY indique un servidor X en funcionamiento</translation>
    </message>
    <message>
        <source>cannot open a window: Qt has no window system &quot;%1&quot; here (QT_QPA_PLATFORM); unset QT_QPA_PLATFORM, or set it to xcb</source>
        <extracomment>%1 is the name of a window system such as xcb; QT_QPA_PLATFORM and xcb stay as they are</extracomment>
        <translation>no se puede abrir una ventana: Qt no dispone aquí del sistema de ventanas «%1» (QT_QPA_PLATFORM); elimine QT_QPA_PLATFORM o dele el valor xcb</translation>
    </message>
    <message>
        <source>cannot open a window: no X server answers on display &quot;%1&quot; (DISPLAY); start Zerlinth from a desktop session, or set DISPLAY to a running X server</source>
        <extracomment>%1 is an X display such as :0; DISPLAY stays as it is</extracomment>
        <translation>no se puede abrir una ventana: ningún servidor X responde en la pantalla «%1» (DISPLAY); inicie Zerlinth desde una sesión de escritorio o haga que DISPLAY indique un servidor X en funcionamiento</translation>
    </message>
    <message>
        <source>cannot open a window: no Wayland compositor answers on &quot;%1&quot; (WAYLAND_DISPLAY); start Zerlinth from a desktop session, or set QT_QPA_PLATFORM=xcb to use an X server</source>
        <extracomment>%1 is a Wayland socket such as wayland-0; WAYLAND_DISPLAY and QT_QPA_PLATFORM=xcb stay as they are</extracomment>
        <translation>no se puede abrir una ventana: ningún compositor Wayland responde en «%1» (WAYLAND_DISPLAY); inicie Zerlinth desde una sesión de escritorio o defina QT_QPA_PLATFORM=xcb para usar un servidor X</translation>
    </message>
    <message>
        <source>cannot open a window with the window system &quot;%1&quot;: %2</source>
        <extracomment>%1 is the name of a window system, %2 Qt&apos;s own reason, in English</extracomment>
        <translation>no se puede abrir una ventana con el sistema de ventanas «%1»: %2</translation>
    </message>
    <message>
        <source>%1 needs a value, such as %1 %2</source>
        <extracomment>%1 is an option as the user wrote it (--lengths), %2 an example of its value</extracomment>
        <translation>%1 necesita un valor, por ejemplo %1 %2</translation>
    </message>
    <message>
        <source>%1 takes no value</source>
        <extracomment>%1 is an option as the user wrote it, such as --show-data</extracomment>
        <translation>%1 no admite ningún valor</translation>
    </message>
    <message>
        <source>the command line cannot be read; zerlinth --help lists the options</source>
        <extracomment>The command line could not be read for a reason not told apart</extracomment>
        <translation>no se puede leer la línea de órdenes; zerlinth --help muestra las opciones</translation>
    </message>
    <message>
        <source>--lengths takes three lengths separated by commas, such as 10,20,8; &quot;%1&quot; has %2</source>
        <extracomment>%1 is the value given to --lengths, %2 how many numbers it holds</extracomment>
        <translation>--lengths admite tres longitudes separadas por comas, por ejemplo 10,20,8; «%1» tiene %2</translation>
    </message>
    <message>
        <source>--weights takes two weights separated by commas, such as 3,5; &quot;%1&quot; has %2</source>
        <translation>--weights admite dos pesos separados por una coma, por ejemplo 3,5; «%1» tiene %2</translation>
    </message>
    <message>
        <source>each length must be a whole number; &quot;%1&quot; is not one</source>
        <extracomment>%1 is what was given instead of a whole number, such as &quot;ten&quot;</extracomment>
        <translation>cada longitud debe ser un número entero; «%1» no lo es</translation>
    </message>
    <message>
        <source>each weight must be a whole number; &quot;%1&quot; is not one</source>
        <translation>cada peso debe ser un número entero; «%1» no lo es</translation>
    </message>
    <message>
        <source>each length must be between %1 and %2; line %3 is %4</source>
        <extracomment>%1 and %2 are the shortest and longest length, %3 the number of the line, %4 the length given for it</extracomment>
        <translation>cada longitud debe estar entre %1 y %2; el segmento %3 mide %4</translation>
    </message>
    <message>
        <source>the three lengths must add up to between %1 and %2; %3 + %4 + %5 = %6</source>
        <extracomment>%1 and %2 are the least and the greatest sum of the lengths; then the three lengths given (%3, %4, %5) and their sum (%6)</extracomment>
        <translation>las tres longitudes deben sumar entre %1 y %2; %3 + %4 + %5 = %6</translation>
    </message>
    <message>
        <source>each weight must be between %1 and %2; load %3 is %4</source>
        <extracomment>%1 and %2 are the least and the greatest weight, %3 the number of the load, %4 the weight given for it</extracomment>
        <translation>cada peso debe estar entre %1 y %2; la carga %3 pesa %4</translation>
    </message>
    <message>
        <source>cannot tell what picture to write to &quot;%1&quot;: the file name must end in .png or .svg</source>
        <extracomment>%1 is the file name given to --export</extracomment>
        <translation>no se puede saber qué tipo de archivo crear en «%1»: el nombre debe terminar en .png o .svg</translation>
    </message>
    <message>
        <source>--scale must be %1, %2 or %3; &quot;%4&quot; is none of them</source>
        <extracomment>%1, %2 and %3 are the scales --scale takes (1, 2, 4), %4 the value given</extracomment>
        <translation>--scale debe ser %1, %2 o %3; «%4» no es ninguno de ellos</translation>
    </message>
    <message>
        <source>--scale is for --export to a PNG file</source>
        <extracomment>--scale and --export are options; keep them as they are</extracomment>
        <translation>--scale solo sirve con --export a un archivo PNG</translation>
    </message>
    <message>
        <source>no shape of this cable was found</source>
        <translation>no se halló ninguna forma de equilibrio para este cable</translation>
    </message>
    <message>
        <source>not enough memory to draw the picture</source>
        <translation>no hay memoria suficiente para crear el dibujo</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <extracomment>%1 is the file name given to --export, %2 why it was not written</extracomment>
        <translation>no se puede escribir %1: %2</translation>
    </message>
    <message>
        <source>unknown option %1; zerlinth --help lists the options</source>
        <extracomment>%1 is the option as the user wrote it, such as --colour</extracomment>
        <translation>opción desconocida %1; zerlinth --help muestra las opciones</translation>
    </message>
    <message>
        <source>unexpected argument &quot;%1&quot;; zerlinth --help lists the options</source>
        <extracomment>%1 is an argument that is no option, such as a file name given without --export</extracomment>
        <translation>argumento inesperado «%1»; zerlinth --help muestra las opciones</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <extracomment>--help: what the option does</extracomment>
        <translation>Muestra esta ayuda y termina.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <extracomment>--version: what the option does</extracomment>
        <translation>Muestra la versión y termina.</translation>
    </message>
    <message>
        <source>Start with these lengths of line 1, 2 and 3: whole numbers from %1 to %2 that add up to between %3 and %4 (%5 each without this option).</source>
        <extracomment>--lengths: %1 and %2 are the shortest and longest length, %3 and %4 the least and the greatest sum of the three, %5 the length of each without the option</extracomment>
        <translation>Empieza con estas longitudes de los segmentos 1, 2 y 3: números enteros de %1 a %2 que sumen entre %3 y %4 (sin esta opción, %5 cada uno).</translation>
    </message>
    <message>
        <source>Start with these weights of load 1 and 2: whole numbers from %1 to %2 (%3 each without this option).</source>
        <extracomment>--weights: %1 and %2 are the least and the greatest weight, %3 the weight of each without the option</extracomment>
        <translation>Empieza con estos pesos de las cargas 1 y 2: números enteros de %1 a %2 (sin esta opción, %3 cada uno).</translation>
    </message>
    <message>
        <source>Start with the readout shown: where the loads hang and the tension in each line.</source>
        <extracomment>--show-data: what the option does; the readout is what the button &quot;show data&quot; shows</extracomment>
        <translation>Empieza con los datos mostrados: dónde cuelgan las cargas y la tensión de cada segmento.</translation>
    </message>
    <message>
        <source>Write the picture of the cable to FILE and exit, without opening a window: a PNG image, or an SVG drawing for a name that ends in .svg.</source>
        <extracomment>--export: what the option does; FILE stays as it is</extracomment>
        <translation>Escribe el dibujo del cable en FILE y termina, sin abrir ninguna ventana: una imagen PNG, o un dibujo SVG si el nombre termina en .svg.</translation>
    </message>
    <message>
        <source>With --export to a PNG file: %1, %2 or %3 pixels of the image to each pixel of the picture on the screen (%1 without this option).</source>
        <extracomment>--scale: %1, %2 and %3 are the scales it takes (1, 2, 4); --export stays as it is</extracomment>
        <translation>Con --export a un archivo PNG: %1, %2 o %3 píxeles de la imagen por cada píxel del dibujo en la pantalla (sin esta opción, %1).</translation>
    </message>
    <message>
        <source>Usage: %1 [options]</source>
        <extracomment>The first line of --help; %1 is the program&apos;s name, zerlinth</extracomment>
        <translation>Uso: %1 [opciones]</translation>
    </message>
    <message>
        <source>Practise statics with a cable of three lines carrying two loads. Without options Zerlinth opens its window with the starting cable, the one reset brings back.</source>
        <extracomment>--help: what the program is and does without options</extracomment>
        <translation>Practique la estática con un cable de tres segmentos que sostiene dos cargas. Sin opciones, Zerlinth abre su ventana con el cable inicial, el mismo al que vuelve el botón «reiniciar».</translation>
    </message>
    <message>
        <source>Options:</source>
        <extracomment>--help: the heading of the list of options</extracomment>
        <translation>Opciones:</translation>
    </message>
    <message>
        <source>The window also takes the options of Qt, such as -platform and -display.</source>
        <extracomment>--help: after the options; -platform and -display are options of Qt, keep them as they are</extracomment>
        <translation>La ventana admite también las opciones de Qt, como -platform y -display.</translation>
    </message>
    <message>
        <source>Examples:</source>
        <extracomment>--help: the heading of the examples, which are command lines</extracomment>
        <translation>Ejemplos:</translation>
    </message>
    <message>
        <source>Free software under the GNU General Public License, version 3 or later; it comes with no warranty.</source>
        <extracomment>--version: the line under the version</extracomment>
        <translation>Software libre bajo la Licencia Pública General de GNU, versión 3 o posterior; se ofrece sin ninguna garantía.</translation>
    </message>
    <message>
        <source>there is no folder %1</source>
        <extracomment>Why a file was not written (after &quot;cannot write FILE: &quot;): %1 is the folder it was to go in, which does not exist or is not a folder</extracomment>
        <translation>no existe la carpeta %1</translation>
    </message>
    <message>
        <source>the folder %1 cannot be written</source>
        <extracomment>Why a file was not written (after &quot;cannot write FILE: &quot;): %1 is the folder</extracomment>
        <translation>no se puede escribir en la carpeta %1</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <extracomment>Why a file was not written (after &quot;cannot write FILE: &quot;)</extracomment>
        <translation>el disco está lleno</translation>
    </message>
    <message>
        <source>cannot draw the window: the display has %1 bits per pixel and Zerlinth needs at least %2; run the display at a colour depth of 24 bits</source>
        <extracomment>%1 is the display&apos;s number of bits per pixel, such as 8; %2 the fewest that serve</extracomment>
        <translation>no se puede dibujar la ventana: la pantalla tiene %1 bits por píxel y Zerlinth necesita al menos %2; configure la pantalla con una profundidad de color de 24 bits</translation>
    </message>
    <message>
        <source>cannot read the keyboard: the X server on display &quot;%1&quot; has no keyboard extension (XKEYBOARD), without which a held key cannot be told from keys pressed again; start Zerlinth on an X server that has it</source>
        <extracomment>%1 is an X display such as :0; XKEYBOARD is the name of the X server&apos;s keyboard extension: keep it as it is</extracomment>
        <translation>no se puede leer el teclado: el servidor X de la pantalla «%1» no tiene la extensión de teclado (XKEYBOARD), sin la cual no se distingue una tecla mantenida pulsada de una tecla pulsada varias veces; inicie Zerlinth en un servidor X que la tenga</translation>
    </message>
    <message>
        <source>cannot open a window: the desktop is a Wayland session (WAYLAND_DISPLAY &quot;%1&quot;), Qt&apos;s Wayland platform is not installed and no X server is named (DISPLAY); install the package qt6-wayland, or set DISPLAY to a running X server</source>
        <extracomment>%1 is a Wayland socket such as wayland-0; WAYLAND_DISPLAY, DISPLAY and qt6-wayland (a Debian package) stay as they are</extracomment>
        <translation>no se puede abrir una ventana: el escritorio es una sesión Wayland (WAYLAND_DISPLAY «%1»), la plataforma Wayland de Qt no está instalada y no se indica ningún servidor X (DISPLAY); instale el paquete qt6-wayland o haga que DISPLAY indique un servidor X en funcionamiento</translation>
    </message>
    <message>
        <source>it could not be written whole</source>
        <extracomment>Why a file was not written (after &quot;cannot write FILE: &quot;), when the system gave no reason</extracomment>
        <translation>no se pudo escribir completo</translation>
    </message>
    <message>
        <source>Start with the forces shown: arrows at the loads and the force polygon, as the key %1 shows them in the window.</source>
        <extracomment>--show-forces: what the option does; %1 is the key that shows and hides them in the window (F)</extracomment>
        <translation>Empieza con las fuerzas a la vista: flechas en las cargas y el polígono de fuerzas, como las muestra la tecla %1 en la ventana.</translation>
    </message>
</context>
</TS>
