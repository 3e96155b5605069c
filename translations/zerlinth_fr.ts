<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>TForm1</name>
    <message>
        <source>OK</source>
        <extracomment>The status line after every change that worked</extracomment>
        <translation>OK</translation>
    </message>
    <message>
        <source>error: limits exceeded</source>
        <extracomment>The status line when no shape of the cable was found</extracomment>
        <translation>erreur : limites dépassées</translation>
    </message>
    <message>
        <source>no valid data</source>
        <extracomment>The status line when show data is pressed while there is no shape to show data of</extracomment>
        <translation>aucune donnée valide</translation>
    </message>
    <message>
        <source>show data</source>
        <extracomment>A button&apos;s caption, 97 pixels wide: shows the readout of data in the picture</extracomment>
        <translation>voir données</translation>
    </message>
    <message>
        <source>hide data</source>
        <extracomment>The same button&apos;s caption while the readout is shown: hides it again</extracomment>
        <translation>cacher données</translation>
    </message>
    <message>
        <source>error: out of memory</source>
        <extracomment>The status line when there was no memory to draw the picture</extracomment>
        <translation>erreur : mémoire insuffisante</translation>
    </message>
    <message>
        <source>line%1</source>
        <extracomment>The caption above the value box of line %1 (a straight piece of the cable), 27 pixels wide; no space before the number</extracomment>
        <translation>brin%1</translation>
    </message>
    <message>
        <source>load%1</source>
        <extracomment>The caption above the value box of load %1 (a hanging weight), 31 pixels wide; no space before the number</extracomment>
        <translation>ch.%1</translation>
    </message>
    <message>
        <source>reset</source>
        <extracomment>A button&apos;s caption, 89 pixels wide: brings back the starting cable</extracomment>
        <translation>réinitialiser</translation>
    </message>
    <message>
        <source>Help</source>
        <extracomment>A button&apos;s caption, 81 pixels wide: opens the help page</extracomment>
        <translation>Aide</translation>
    </message>
    <message>
        <source>the cable</source>
        <extracomment>The picture&apos;s name for a screen reader: the drawing of the cable with its loads</extracomment>
        <translation>le câble</translation>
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
        <translation>allonger le brin %1</translation>
    </message>
    <message>
        <source>shorten line %1</source>
        <extracomment>A button&apos;s name for a screen reader. Line: one straight piece of the cable, %1 its number</extracomment>
        <translation>raccourcir le brin %1</translation>
    </message>
    <message>
        <source>increase load %1</source>
        <extracomment>A button&apos;s name for a screen reader: it makes the weight of load %1 heavier. Load: a weight hanging from the cable</extracomment>
        <translation>alourdir la charge %1</translation>
    </message>
    <message>
        <source>decrease load %1</source>
        <extracomment>A button&apos;s name for a screen reader: it makes the weight of load %1 lighter. Load: a weight hanging from the cable</extracomment>
        <translation>alléger la charge %1</translation>
    </message>
    <message>
        <source>line %1 length</source>
        <extracomment>A value box&apos;s quantity for a screen reader: the length of line %1 of the cable</extracomment>
        <translation>longueur du brin %1</translation>
    </message>
    <message>
        <source>load %1 weight</source>
        <extracomment>A value box&apos;s quantity for a screen reader: the weight of load %1, a weight hanging from the cable</extracomment>
        <translation>poids de la charge %1</translation>
    </message>
    <message>
        <source>line %1 length %2</source>
        <extracomment>A value box for a screen reader: line %1 of the cable is %2 units long (a whole number)</extracomment>
        <translation>longueur du brin %1 : %2</translation>
    </message>
    <message>
        <source>load %1 weight %2</source>
        <extracomment>A value box for a screen reader: load %1 weighs %2 force units (a whole number)</extracomment>
        <translation>poids de la charge %1 : %2</translation>
    </message>
    <message>
        <source>line %1 is level</source>
        <extracomment>Part of the picture&apos;s description: line %1 of the cable is horizontal</extracomment>
        <translation>le brin %1 est horizontal</translation>
    </message>
    <message>
        <source>line %1 runs down at %2 degrees</source>
        <extracomment>Part of the picture&apos;s description, going from left to right: line %1 slopes downwards by %2 degrees (a decimal number such as 12.5)</extracomment>
        <translation>le brin %1 descend sous un angle de %2 degrés</translation>
    </message>
    <message>
        <source>line %1 runs up at %2 degrees</source>
        <extracomment>Part of the picture&apos;s description, going from left to right: line %1 slopes upwards by %2 degrees (a decimal number such as 12.5)</extracomment>
        <translation>le brin %1 monte sous un angle de %2 degrés</translation>
    </message>
    <message>
        <source>x %1, y %2</source>
        <extracomment>Where a load hangs, put into the next sentence: x and y coordinates, decimal numbers such as 6.5</extracomment>
        <translation>x %1 et y %2</translation>
    </message>
    <message>
        <source>Load 1 hangs at %1 and load 2 at %2, in units from the left support, y downwards.</source>
        <extracomment>%1 and %2 are each a place such as &quot;x 6.5, y 7.3&quot;; the support is the fixed point the cable hangs from</extracomment>
        <translation>La charge 1 se trouve à %1, et la charge 2 à %2, en unités de longueur depuis l’appui gauche, y vers le bas.</translation>
    </message>
    <message>
        <source>From left to right, %1, %2 and %3.</source>
        <extracomment>%1, %2 and %3 are the slopes of the three lines, such as &quot;line 1 runs down at 45.0 degrees&quot;</extracomment>
        <translation>De gauche à droite, %1, %2 et %3.</translation>
    </message>
    <message>
        <source>All three lines pull sideways with %1; the tension in line 1 is %2, in line 2 %3 and in line 3 %4, in force units.</source>
        <extracomment>%1 is the horizontal pull that every line shares, %2 to %4 the tension in lines 1 to 3: decimal numbers such as 0.6</extracomment>
        <translation>La composante horizontale, commune aux trois brins, vaut %1 ; la tension est de %2 dans le brin 1, de %3 dans le brin 2 et de %4 dans le brin 3, en unités de force.</translation>
    </message>
    <message>
        <source>Both loads hang equally low.</source>
        <translation>Les deux charges pendent à la même hauteur.</translation>
    </message>
    <message>
        <source>Load %1 hangs lower, by %2 units.</source>
        <extracomment>%1 is 1 or 2, %2 a decimal number of length units such as 0.5</extracomment>
        <translation>La charge %1 pend plus bas, de %2 unités.</translation>
    </message>
    <message>
        <source>Load %1 hangs below the picture, %2 units under its lower edge.</source>
        <extracomment>%1 is 1 or 2, %2 a decimal number of length units such as 0.5</extracomment>
        <translation>La charge %1 pend hors de l’image, %2 unités sous son bord inférieur.</translation>
    </message>
    <message>
        <source>load %1 is at its heaviest, %2</source>
        <extracomment>Said when increasing load %1 does nothing: its weight is already %2, the most it can be</extracomment>
        <translation>la charge %1 a déjà son poids maximal, %2</translation>
    </message>
    <message>
        <source>load %1 is at its lightest, %2</source>
        <extracomment>Said when decreasing load %1 does nothing: its weight is already %2, the least it can be</extracomment>
        <translation>la charge %1 a déjà son poids minimal, %2</translation>
    </message>
    <message>
        <source>line %1 is at its longest, %2</source>
        <extracomment>Said when lengthening line %1 does nothing: it is already %2 units long, the most it can be</extracomment>
        <translation>le brin %1 a déjà sa longueur maximale, %2</translation>
    </message>
    <message>
        <source>the three lines add up to %1, the longest the cable can be</source>
        <extracomment>Said when lengthening a line does nothing: the sum of the three lengths is already %1</extracomment>
        <translation>les trois brins totalisent %1, la plus grande longueur possible du câble</translation>
    </message>
    <message>
        <source>line %1 is at its shortest, %2</source>
        <extracomment>Said when shortening line %1 does nothing: it is already %2 units long, the least it can be</extracomment>
        <translation>le brin %1 a déjà sa longueur minimale, %2</translation>
    </message>
    <message>
        <source>the three lines add up to %1, the shortest the cable can be</source>
        <extracomment>Said when shortening a line does nothing: the sum of the three lengths is already %1</extracomment>
        <translation>les trois brins totalisent %1, la plus petite longueur possible du câble</translation>
    </message>
    <message>
        <source>Data shown: load 1 across %1, load 1 down %2, load 2 across %3, load 2 down %4, tension in line 1 %5, tension in line 2 %6, tension in line 3 %7.</source>
        <extracomment>Said when the readout appears. Across: x, from the left support; down: y, below the supports; tension: the force along a line. All seven are decimal numbers such as 6.500</extracomment>
        <translation>Données affichées : charge 1 à %1 en x et %2 en y, charge 2 à %3 en x et %4 en y ; tension de %5 dans le brin 1, de %6 dans le brin 2 et de %7 dans le brin 3.</translation>
    </message>
    <message>
        <source>Data hidden.</source>
        <extracomment>Said when the readout of data disappears from the picture</extracomment>
        <translation>Données masquées.</translation>
    </message>
    <message>
        <source>%1. Data hidden.</source>
        <extracomment>%1 is what a change said, such as &quot;load 1 weight 2&quot;; the readout of data went with the change</extracomment>
        <translation>%1. Données masquées.</translation>
    </message>
    <message>
        <source>Starting cable: all three lines %1 long, both weights %2.</source>
        <extracomment>Said after reset: %1 is each line&apos;s length in units, %2 each load&apos;s weight (whole numbers)</extracomment>
        <translation>Câble de départ : les trois brins mesurent %1, les deux poids valent %2.</translation>
    </message>
    <message>
        <source>straight up</source>
        <extracomment>How a line pulls a load, put into the sentence &quot;pulling %1 with 3.10&quot;</extracomment>
        <translation>tout droit vers le haut</translation>
    </message>
    <message>
        <source>straight down</source>
        <extracomment>How a line pulls a load, put into the sentence &quot;pulling %1 with 3.10&quot;</extracomment>
        <translation>tout droit vers le bas</translation>
    </message>
    <message>
        <source>up and slightly to the left</source>
        <extracomment>How a line pulls a load, put into the sentence &quot;pulling %1 with 3.10&quot;: steeply up, a little to the left</extracomment>
        <translation>vers le haut et un peu vers la gauche</translation>
    </message>
    <message>
        <source>down and slightly to the left</source>
        <extracomment>How a line pulls a load, put into the sentence &quot;pulling %1 with 3.10&quot;: steeply down, a little to the left</extracomment>
        <translation>vers le bas et un peu vers la gauche</translation>
    </message>
    <message>
        <source>up and slightly to the right</source>
        <extracomment>How a line pulls a load, put into the sentence &quot;pulling %1 with 3.10&quot;: steeply up, a little to the right</extracomment>
        <translation>vers le haut et un peu vers la droite</translation>
    </message>
    <message>
        <source>down and slightly to the right</source>
        <extracomment>How a line pulls a load, put into the sentence &quot;pulling %1 with 3.10&quot;: steeply down, a little to the right</extracomment>
        <translation>vers le bas et un peu vers la droite</translation>
    </message>
    <message>
        <source>up and to the left</source>
        <extracomment>How a line pulls a load, put into the sentence &quot;pulling %1 with 3.10&quot;: up at a slant, to the left</extracomment>
        <translation>vers le haut et vers la gauche</translation>
    </message>
    <message>
        <source>down and to the left</source>
        <extracomment>How a line pulls a load, put into the sentence &quot;pulling %1 with 3.10&quot;: down at a slant, to the left</extracomment>
        <translation>vers le bas et vers la gauche</translation>
    </message>
    <message>
        <source>up and to the right</source>
        <extracomment>How a line pulls a load, put into the sentence &quot;pulling %1 with 3.10&quot;: up at a slant, to the right</extracomment>
        <translation>vers le haut et vers la droite</translation>
    </message>
    <message>
        <source>down and to the right</source>
        <extracomment>How a line pulls a load, put into the sentence &quot;pulling %1 with 3.10&quot;: down at a slant, to the right</extracomment>
        <translation>vers le bas et vers la droite</translation>
    </message>
    <message>
        <source>to the left and slightly up</source>
        <extracomment>How a line pulls a load, put into the sentence &quot;pulling %1 with 3.10&quot;: mostly to the left, a little up</extracomment>
        <translation>vers la gauche et un peu vers le haut</translation>
    </message>
    <message>
        <source>to the left and slightly down</source>
        <extracomment>How a line pulls a load, put into the sentence &quot;pulling %1 with 3.10&quot;: mostly to the left, a little down</extracomment>
        <translation>vers la gauche et un peu vers le bas</translation>
    </message>
    <message>
        <source>to the right and slightly up</source>
        <extracomment>How a line pulls a load, put into the sentence &quot;pulling %1 with 3.10&quot;: mostly to the right, a little up</extracomment>
        <translation>vers la droite et un peu vers le haut</translation>
    </message>
    <message>
        <source>to the right and slightly down</source>
        <extracomment>How a line pulls a load, put into the sentence &quot;pulling %1 with 3.10&quot;: mostly to the right, a little down</extracomment>
        <translation>vers la droite et un peu vers le bas</translation>
    </message>
    <message>
        <source>to the left</source>
        <extracomment>How a line pulls a load, put into the sentence &quot;pulling %1 with 3.10&quot;: level, to the left</extracomment>
        <translation>vers la gauche</translation>
    </message>
    <message>
        <source>to the right</source>
        <extracomment>How a line pulls a load, put into the sentence &quot;pulling %1 with 3.10&quot;: level, to the right</extracomment>
        <translation>vers la droite</translation>
    </message>
    <message>
        <source>At load %1 the weight %2 is held by line %3, pulling %4 with %5, and line %6, pulling %7 with %8.</source>
        <extracomment>The balance at a load, in the picture&apos;s description while the forces are shown: load %1 with weight %2 (a whole number) hangs from line %3 and line %6; %4 and %7 are the ways they pull it (such as &quot;up and to the left&quot;), %5 and %8 their tensions (decimal numbers such as 3.10)</extracomment>
        <translation>À la charge %1, le poids %2 est retenu par le brin %3, qui tire %4 avec %5, et par le brin %6, qui tire %7 avec %8.</translation>
    </message>
    <message>
        <source>In the force polygon the weights %1 and %2 stand one under the other, %3 in all, and the rays from the pole along the three lines close it: line 1 carries %4 of the weight up to the left support, line 3 the other %5 up to the right support, and all three pull sideways with %6.</source>
        <extracomment>The force polygon in the picture&apos;s description: %1 and %2 are the two weights and %3 their sum (whole numbers); line 1 carries %4 of it, line 3 the rest, %5; every line pulls sideways with %6 (decimal numbers such as 2.92)</extracomment>
        <translation>Dans le polygone des forces, les poids %1 et %2 se suivent l’un sous l’autre, %3 au total, et les rayons issus du pôle le long des trois brins le ferment : le brin 1 porte %4 de ce poids jusqu’à l’appui gauche, le brin 3 les %5 restants jusqu’à l’appui droit, et les trois tirent latéralement avec %6.</translation>
    </message>
    <message>
        <source>Forces shown: arrows at the loads and the force polygon.</source>
        <extracomment>Said when the force view appears in the picture: arrows of the forces at each load, and the force polygon in a box of its own</extracomment>
        <translation>Forces affichées : flèches aux charges et polygone des forces.</translation>
    </message>
    <message>
        <source>Forces hidden.</source>
        <extracomment>Said when the force view disappears from the picture</extracomment>
        <translation>Forces masquées.</translation>
    </message>
</context>
<context>
    <name>readout</name>
    <message>
        <source>load%1</source>
        <extracomment>The readout drawn in the picture: the title of load %1&apos;s rows (a hanging weight), with no space before the number; at most 56 pixels wide in the readout&apos;s font</extracomment>
        <translation>ch.%1</translation>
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
        <translation>brin%1</translation>
    </message>
    <message>
        <source>F= </source>
        <extracomment>The readout: the tension (force) in a line, followed by its value</extracomment>
        <translation>F= </translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <extracomment>The force polygon in the picture: the ray of line %1 of the cable and its tension %2 (a decimal number such as 3.10). Keep it short: it stands beside the polygon</extracomment>
        <translation>brin %1 : %2</translation>
    </message>
    <message>
        <source>load %1: %2</source>
        <extracomment>The force polygon in the picture: the piece of the load line that is the weight of load %1, and that weight %2 (a whole number). Keep it short: it stands beside the polygon</extracomment>
        <translation>charge %1 : %2</translation>
    </message>
    <message>
        <source>H = %1</source>
        <extracomment>The force polygon in the picture: H, the horizontal pull that all lines share, measured from the load line to the pole; %1 a decimal number such as 0.64</extracomment>
        <translation>H = %1</translation>
    </message>
    <message>
        <source>Force polygon</source>
        <extracomment>The title of the box in the picture that holds the force polygon of the cable</extracomment>
        <translation>Polygone des forces</translation>
    </message>
    <message>
        <source>1 force unit = %1 units of length</source>
        <extracomment>The scale of the force polygon, written in its box: %1 is a decimal number such as 0.5 or 2.0; a unit of length is one square of the picture&apos;s grid</extracomment>
        <translation>1 unité de force = %1 unités de longueur</translation>
    </message>
    <message>
        <source>Force arrows: 1 force unit = %1 units of length</source>
        <extracomment>The scale of the force arrows at the loads, written in the picture: %1 is a decimal number such as 0.5 or 2.0; a unit of length is one square of the picture&apos;s grid</extracomment>
        <translation>Flèches des forces : 1 unité de force = %1 unités de longueur</translation>
    </message>
</context>
<context>
    <name>zerlinth</name>
    <message>
        <source>zerlinth: not enough memory to draw the window</source>
        <translation>zerlinth: mémoire insuffisante pour dessiner la fenêtre</translation>
    </message>
    <message>
        <source>zerlinth: the scale factor %1 is too small to draw the window</source>
        <extracomment>%1 is a scale factor such as 0.25 (QT_SCALE_FACTOR)</extracomment>
        <translation>zerlinth: le facteur d’échelle %1 est trop petit pour dessiner la fenêtre</translation>
    </message>
    <message>
        <source>zerlinth: no fonts found; install the package fonts-liberation2</source>
        <extracomment>fonts-liberation2 is the name of a Debian package: keep it as it is</extracomment>
        <translation>zerlinth: aucune police de caractères trouvée ; installez le paquet fonts-liberation2</translation>
    </message>
    <message>
        <source>zerlinth: no display to open the window on; start Zerlinth from a desktop session, or set DISPLAY to a running X server</source>
        <extracomment>DISPLAY is the name of an environment variable: keep it as it is</extracomment>
        <translation>zerlinth: aucun écran où ouvrir la fenêtre ; lancez Zerlinth depuis une session de bureau, ou faites pointer DISPLAY vers un serveur X en marche</translation>
    </message>
    <message>
        <source>cannot open a window: Qt has no window system &quot;%1&quot; here (QT_QPA_PLATFORM); unset QT_QPA_PLATFORM, or set it to xcb</source>
        <extracomment>%1 is the name of a window system such as xcb; QT_QPA_PLATFORM and xcb stay as they are</extracomment>
        <translation>impossible d’ouvrir une fenêtre : Qt n’a pas ici de système de fenêtrage « %1 » (QT_QPA_PLATFORM) ; supprimez QT_QPA_PLATFORM, ou donnez-lui la valeur xcb</translation>
    </message>
    <message>
        <source>cannot open a window: no X server answers on display &quot;%1&quot; (DISPLAY); start Zerlinth from a desktop session, or set DISPLAY to a running X server</source>
        <extracomment>%1 is an X display such as :0; DISPLAY stays as it is</extracomment>
        <translation>impossible d’ouvrir une fenêtre : aucun serveur X ne répond sur l’écran « %1 » (DISPLAY) ; lancez Zerlinth depuis une session de bureau, ou faites pointer DISPLAY vers un serveur X en marche</translation>
    </message>
    <message>
        <source>cannot open a window: no Wayland compositor answers on &quot;%1&quot; (WAYLAND_DISPLAY); start Zerlinth from a desktop session, or set QT_QPA_PLATFORM=xcb to use an X server</source>
        <extracomment>%1 is a Wayland socket such as wayland-0; WAYLAND_DISPLAY and QT_QPA_PLATFORM=xcb stay as they are</extracomment>
        <translation>impossible d’ouvrir une fenêtre : aucun compositeur Wayland ne répond sur « %1 » (WAYLAND_DISPLAY) ; lancez Zerlinth depuis une session de bureau, ou définissez QT_QPA_PLATFORM=xcb pour utiliser un serveur X</translation>
    </message>
    <message>
        <source>cannot open a window with the window system &quot;%1&quot;: %2</source>
        <extracomment>%1 is the name of a window system, %2 Qt&apos;s own reason, in English</extracomment>
        <translation>impossible d’ouvrir une fenêtre avec le système de fenêtrage « %1 » : %2</translation>
    </message>
</context>
</TS>
