<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>DialogHelpers</name>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>FileHelpers</name>
    <message>
        <source>Cannot write the file &quot;%1&quot;: %2</source>
        <extracomment>%2 says why</extracomment>
        <translation>Die Datei „%1“ kann nicht geschrieben werden: %2</translation>
    </message>
</context>
<context>
    <name>MapChecks</name>
    <message>
        <source>area %1 of map &quot;%2&quot; has no alt text</source>
        <translation>Bereich %1 der Imagemap „%2“ hat keinen Alternativtext</translation>
    </message>
    <message>
        <source>area %1 of map &quot;%2&quot; links nowhere: it has no href</source>
        <translation>Bereich %1 der Imagemap „%2“ führt nirgendwohin: Er hat kein href</translation>
    </message>
    <message>
        <source>area %1 of map &quot;%2&quot; has too few coordinates for its shape</source>
        <translation>Bereich %1 der Imagemap „%2“ hat zu wenige Koordinaten für seine Form</translation>
    </message>
    <message>
        <source>area %1 of map &quot;%2&quot; is a rectangle of zero width or height</source>
        <translation>Bereich %1 der Imagemap „%2“ ist ein Rechteck ohne Breite oder Höhe</translation>
    </message>
    <message>
        <source>area %1 of map &quot;%2&quot; is a circle without a positive radius</source>
        <translation>Bereich %1 der Imagemap „%2“ ist ein Kreis ohne positiven Radius</translation>
    </message>
    <message>
        <source>area %1 of map &quot;%2&quot; is a polygon of fewer than 3 points</source>
        <translation>Bereich %1 der Imagemap „%2“ ist ein Polygon mit weniger als 3 Punkten</translation>
    </message>
    <message>
        <source>area %1 of map &quot;%2&quot; reaches past its picture of %3 x %4 pixels</source>
        <extracomment>%3 and %4 are the picture&apos;s width and height in pixels</extracomment>
        <translation>Bereich %1 der Imagemap „%2“ reicht über ihr Bild (%3 x %4 Pixel) hinaus</translation>
    </message>
    <message>
        <source>area %1 of map &quot;%2&quot; reaches past its picture</source>
        <translation>Bereich %1 der Imagemap „%2“ reicht über ihr Bild hinaus</translation>
    </message>
    <message>
        <source>area %1 of map &quot;%2&quot; repeats area %3</source>
        <translation>Bereich %1 der Imagemap „%2“ wiederholt Bereich %3</translation>
    </message>
    <message>
        <source>area %1 of map &quot;%2&quot; lies entirely under earlier areas, so no click can reach it</source>
        <translation>Bereich %1 der Imagemap „%2“ liegt ganz unter früheren Bereichen, kein Klick kann ihn erreichen</translation>
    </message>
    <message>
        <source>no size</source>
        <translation>keine Größe</translation>
    </message>
    <message>
        <source>reaches past the picture</source>
        <translation>reicht über das Bild hinaus</translation>
    </message>
    <message>
        <source>repeats area %1</source>
        <extracomment>%1 is the number of an earlier area</extracomment>
        <translation>wiederholt Bereich %1</translation>
    </message>
    <message>
        <source>hidden under earlier areas</source>
        <translation>unter früheren Bereichen verborgen</translation>
    </message>
</context>
<context>
    <name>ShellHelpers</name>
    <message>
        <source>The operating system is out of memory or resources.</source>
        <translation>Das Betriebssystem verfügt nicht über genügend Speicher oder Ressourcen.</translation>
    </message>
    <message>
        <source>The specified file was not found.</source>
        <translation>Die angegebene Datei wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>The specified path was not found.</source>
        <translation>Der angegebene Pfad wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>The operating system denied access to the specified file.</source>
        <translation>Das Betriebssystem hat den Zugriff auf die angegebene Datei verweigert.</translation>
    </message>
    <message>
        <source>There was not enough memory to complete the operation.</source>
        <translation>Für den Abschluss des Vorgangs war nicht genügend Speicher vorhanden.</translation>
    </message>
    <message>
        <source>The .EXE file is invalid (non-Win32 .EXE or error in .EXE image).</source>
        <translation>Die .EXE-Datei ist ungültig (keine Win32-.EXE-Datei oder Fehler im .EXE-Abbild).</translation>
    </message>
    <message>
        <source>A sharing violation occurred.</source>
        <translation>Es ist eine Freigabeverletzung aufgetreten.</translation>
    </message>
    <message>
        <source>The filename association is incomplete or invalid.</source>
        <translation>Die Zuordnung des Dateinamens ist unvollständig oder ungültig.</translation>
    </message>
    <message>
        <source>The DDE transaction could not be completed because the request timed out.</source>
        <translation>Die DDE-Transaktion konnte nicht abgeschlossen werden, da bei der Anforderung eine Zeitüberschreitung aufgetreten ist.</translation>
    </message>
    <message>
        <source>The DDE transaction failed.</source>
        <translation>Die DDE-Transaktion ist fehlgeschlagen.</translation>
    </message>
    <message>
        <source>The DDE transaction could not be completed because other DDE transactions were being processed.</source>
        <translation>Die DDE-Transaktion konnte nicht abgeschlossen werden, da gerade andere DDE-Transaktionen verarbeitet wurden.</translation>
    </message>
    <message>
        <source>There is no application associated with the given filename extension.</source>
        <translation>Der angegebenen Dateinamenerweiterung ist keine Anwendung zugeordnet.</translation>
    </message>
    <message>
        <source>The specified dynamic-link library was not found.</source>
        <translation>Die angegebene Dynamic Link Library (DLL) wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>An unknown error occurred when trying to load file in associated application.</source>
        <translation>Beim Laden der Datei in der zugeordneten Anwendung ist ein unbekannter Fehler aufgetreten.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Unable to execute file:

%1</source>
        <translation>Die Datei kann nicht ausgeführt werden:

%1</translation>
    </message>
</context>
<context>
    <name>TAreaEdits</name>
    <message>
        <source>Cut Area</source>
        <translation>Bereich ausschneiden</translation>
    </message>
    <message>
        <source>Delete Area</source>
        <translation>Bereich löschen</translation>
    </message>
    <message>
        <source>Paste Area</source>
        <translation>Bereich einfügen</translation>
    </message>
    <message>
        <source>Nudge Area</source>
        <translation>Bereich per Tastatur verschieben</translation>
    </message>
    <message>
        <source>Insert Vertex</source>
        <translation>Eckpunkt einfügen</translation>
    </message>
    <message>
        <source>Delete Vertex</source>
        <translation>Eckpunkt löschen</translation>
    </message>
    <message>
        <source>Bring to Front</source>
        <translation>Ganz nach vorn</translation>
    </message>
    <message>
        <source>Send to Back</source>
        <translation>Ganz nach hinten</translation>
    </message>
    <message>
        <source>The area cannot be moved that far: pasted over the copied area.</source>
        <translation>Der Bereich kann nicht so weit verschoben werden; er wurde über dem kopierten Bereich eingefügt.</translation>
    </message>
</context>
<context>
    <name>TCircleTool</name>
    <message>
        <source>Click center of circle</source>
        <translation>Klicken Sie auf den Mittelpunkt des Kreises</translation>
    </message>
    <message>
        <source>Size your circle. Click to accept.</source>
        <translation>Ziehen Sie den Kreis auf die gewünschte Größe. Klicken Sie zum Übernehmen.</translation>
    </message>
    <message>
        <source>Add Circle</source>
        <translation>Kreis hinzufügen</translation>
    </message>
    <message>
        <source>Click center of circle.</source>
        <translation>Klicken Sie auf den Mittelpunkt des Kreises.</translation>
    </message>
</context>
<context>
    <name>TCodeStyleMenu</name>
    <message>
        <source>Code St&amp;yle</source>
        <translation>&amp;Codestil</translation>
    </message>
</context>
<context>
    <name>THotzoniaCommandLine</name>
    <message>
        <source>%1 - an editor for HTML client-side image maps.</source>
        <translation>%1 – ein Editor für clientseitige HTML-Imagemaps.</translation>
    </message>
    <message>
        <source>Print the image maps of the HTML file FILE, one a line: usable&lt;TAB&gt;NAME, then bad-image&lt;TAB&gt;NAME (images whose map is missing), then orphan&lt;TAB&gt;NAME (maps no image uses).</source>
        <extracomment>The words usable, bad-image and orphan are printed as they are</extracomment>
        <translation>Gibt die Imagemaps der HTML-Datei FILE aus, eine pro Zeile: usable&lt;TAB&gt;NAME, dann bad-image&lt;TAB&gt;NAME (Bilder, deren Imagemap fehlt), dann orphan&lt;TAB&gt;NAME (Imagemaps, die kein Bild verwendet).</translation>
    </message>
    <message>
        <source>Write the code of an image map of the HTML file FILE to standard output, exactly as the editor generates it after opening that map.</source>
        <translation>Schreibt den Code einer Imagemap der HTML-Datei FILE in die Standardausgabe, genau so, wie der Editor ihn nach dem Öffnen dieser Imagemap erzeugt.</translation>
    </message>
    <message>
        <source>With --export-map: the map to export; needed when FILE has several.</source>
        <translation>Mit --export-map: die zu exportierende Imagemap; erforderlich, wenn FILE mehrere enthält.</translation>
    </message>
    <message>
        <source>With --export-map: write a whole HTML page instead of the map code.</source>
        <translation>Mit --export-map: schreibt eine vollständige HTML-Seite statt des Imagemap-Codes.</translation>
    </message>
    <message>
        <source>Without options: a picture or HTML file to open in the editor.</source>
        <translation>Ohne Optionen: ein Bild oder eine HTML-Datei, die im Editor geöffnet wird.</translation>
    </message>
    <message>
        <source>--%1 is given more than once.</source>
        <translation>--%1 wurde mehr als einmal angegeben.</translation>
    </message>
    <message>
        <source>--list-maps and --export-map cannot be combined.</source>
        <translation>--list-maps und --export-map können nicht kombiniert werden.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Unerwartetes Argument „%1“.</translation>
    </message>
    <message>
        <source>The HTML file holds several image maps; choose one with --map NAME:</source>
        <translation>Die HTML-Datei enthält mehrere Imagemaps; wählen Sie eine mit --map NAME aus:</translation>
    </message>
    <message>
        <source>The HTML file has no usable image map named &quot;%1&quot;. Its usable maps:</source>
        <translation>Die HTML-Datei enthält keine verwendbare Imagemap namens „%1“. Ihre verwendbaren Imagemaps:</translation>
    </message>
    <message>
        <source>The image map &quot;%1&quot; has no area that could be imported.</source>
        <translation>Die Imagemap „%1“ enthält keinen Bereich, der importiert werden könnte.</translation>
    </message>
    <message>
        <source>Cannot write to standard output: %1</source>
        <translation>In die Standardausgabe kann nicht geschrieben werden: %1</translation>
    </message>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>%1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>%1: %2 Try &apos;%1 --help&apos;.</source>
        <translation>%1: %2 Versuchen Sie „%1 --help“.</translation>
    </message>
    <message>
        <source>Check the image maps of the HTML files and folders given (folders with their subfolders) and print one finding a line: FILE:LINE:COLUMN: SEVERITY: MESSAGE [CHECK]. The exit code is 1 when a finding is an error or a file cannot be read. Errors: %1. Warnings: %2. Notes: %3.</source>
        <extracomment>The words error, warning and note, and the names of the checks, are printed as they are</extracomment>
        <translation>Prüft die Imagemaps der angegebenen HTML-Dateien und Ordner (Ordner samt Unterordnern) und gibt einen Befund pro Zeile aus: FILE:LINE:COLUMN: SEVERITY: MESSAGE [CHECK]. Der Exit-Code ist 1, wenn ein Befund ein Fehler ist oder eine Datei nicht gelesen werden kann. Fehler: %1. Warnungen: %2. Hinweise: %3.</translation>
    </message>
    <message>
        <source>With --check: text (one finding a line, the default) or json.</source>
        <extracomment>text and json are typed as they are</extracomment>
        <translation>Mit --check: text (ein Befund pro Zeile, die Vorgabe) oder json.</translation>
    </message>
    <message>
        <source>With --check: report errors only.</source>
        <translation>Mit --check: nur Fehler melden.</translation>
    </message>
    <message>
        <source>--check cannot be combined with --list-maps or --export-map.</source>
        <translation>--check kann nicht mit --list-maps oder --export-map kombiniert werden.</translation>
    </message>
    <message>
        <source>Unknown format &apos;%1&apos;; use text or json.</source>
        <translation>Unbekanntes Format „%1“; verwenden Sie text oder json.</translation>
    </message>
    <message>
        <source>--check needs at least one file or folder.</source>
        <translation>--check braucht mindestens eine Datei oder einen Ordner.</translation>
    </message>
    <message>
        <source>--format and --quiet go with --check.</source>
        <translation>--format und --quiet sind nur zusammen mit --check möglich.</translation>
    </message>
    <message>
        <source>With --export-map: the style of the code, one of %1; classic, the default, is the editor&apos;s long-standing markup, byte for byte.</source>
        <extracomment>%1 lists the style names, which are typed as they are</extracomment>
        <translation>Mit --export-map: der Stil des Codes, einer von %1; classic, die Vorgabe, ist das seit jeher geschriebene Markup des Editors, Byte für Byte.</translation>
    </message>
    <message>
        <source>--map, --page and --style go with --export-map FILE.</source>
        <translation>--map, --page und --style sind nur zusammen mit --export-map FILE möglich.</translation>
    </message>
    <message>
        <source>Unknown style &apos;%1&apos;; use one of %2.</source>
        <translation>Unbekannter Stil „%1“; verwenden Sie einen von %2.</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; cannot be read; the SVG is sized to hold the areas, %2 by %3 pixels.</source>
        <translation>Das Bild „%1“ kann nicht gelesen werden; das SVG erhält die Größe, die alle Bereiche fasst: %2 mal %3 Pixel.</translation>
    </message>
    <message>
        <source>1 area of the map &quot;%1&quot; covers nothing and is left out of the %2 code, which knows no such area.</source>
        <extracomment>%2 is the style&apos;s name</extracomment>
        <translation>1 Bereich der Imagemap „%1“ bedeckt nichts und wird im %2-Code weggelassen, der solche Bereiche nicht kennt.</translation>
    </message>
    <message>
        <source>%1 areas of the map &quot;%2&quot; cover nothing and are left out of the %3 code, which knows no such area.</source>
        <extracomment>%3 is the style&apos;s name</extracomment>
        <translation>%1 Bereiche der Imagemap „%2“ bedecken nichts und werden im %3-Code weggelassen, der solche Bereiche nicht kennt.</translation>
    </message>
</context>
<context>
    <name>THotzoniaCommands</name>
    <message>
        <source>Open Image for &amp;New Map...</source>
        <translation>Bild für &amp;neue Imagemap öffnen...</translation>
    </message>
    <message>
        <source>&amp;Map Wizard...</source>
        <translation>Imagemap-&amp;Assistent...</translation>
    </message>
    <message>
        <source>Open Map From &amp;HTML File...</source>
        <translation>Imagemap aus &amp;HTML-Datei öffnen...</translation>
    </message>
    <message>
        <source>&amp;Save Map</source>
        <translation>Imagemap &amp;speichern</translation>
    </message>
    <message>
        <source>Save Map &amp;As...</source>
        <translation>Imagemap speichern &amp;unter...</translation>
    </message>
    <message>
        <source>C&amp;hange Map Image...</source>
        <translation>&amp;Bild der Imagemap ändern...</translation>
    </message>
    <message>
        <source>&amp;Close...</source>
        <translation>S&amp;chließen...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>Ver&amp;größern</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>Ve&amp;rkleinern</translation>
    </message>
    <message>
        <source>&amp;Normal View</source>
        <translation>&amp;Normalansicht</translation>
    </message>
    <message>
        <source>&amp;Rulers</source>
        <translation>&amp;Lineale</translation>
    </message>
    <message>
        <source>Design Tab</source>
        <translation>Registerkarte „Entwurf“</translation>
    </message>
    <message>
        <source>Preview Tab</source>
        <translation>Registerkarte „Vorschau“</translation>
    </message>
    <message>
        <source>Back</source>
        <extracomment>In the Preview page&apos;s browser: the page before</extracomment>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Forward</source>
        <extracomment>In the Preview page&apos;s browser: the page after</extracomment>
        <translation>Vorwärts</translation>
    </message>
    <message>
        <source>Stop</source>
        <extracomment>In the Preview page&apos;s browser: stop loading</extracomment>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Refresh</source>
        <extracomment>In the Preview page&apos;s browser: load the page again</extracomment>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>&amp;Rectangle</source>
        <translation>&amp;Rechteck</translation>
    </message>
    <message>
        <source>&amp;Circle</source>
        <translation>&amp;Kreis</translation>
    </message>
    <message>
        <source>&amp;Polygon</source>
        <translation>&amp;Polygon</translation>
    </message>
    <message>
        <source>Selection &amp;Arrow</source>
        <translation>&amp;Auswahlpfeil</translation>
    </message>
    <message>
        <source>Cu&amp;t Area</source>
        <translation>Bereich &amp;ausschneiden</translation>
    </message>
    <message>
        <source>&amp;Copy Area</source>
        <translation>Bereich &amp;kopieren</translation>
    </message>
    <message>
        <source>&amp;Paste Area</source>
        <translation>Bereich &amp;einfügen</translation>
    </message>
    <message>
        <source>&amp;Delete Area</source>
        <translation>Bereich &amp;löschen</translation>
    </message>
    <message>
        <source>&amp;Area Properties</source>
        <translation>&amp;Bereichseigenschaften</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Wiederherstellen</translation>
    </message>
    <message>
        <source>Bring to &amp;Front</source>
        <translation>Ganz nach &amp;vorn</translation>
    </message>
    <message>
        <source>Send to &amp;Back</source>
        <translation>Ganz nach &amp;hinten</translation>
    </message>
    <message>
        <source>Insert &amp;Vertex</source>
        <translation>Eck&amp;punkt einfügen</translation>
    </message>
    <message>
        <source>Delete V&amp;ertex</source>
        <translation>Eckpunkt lö&amp;schen</translation>
    </message>
    <message>
        <source>Image &amp;Information</source>
        <translation>Bild&amp;informationen</translation>
    </message>
    <message>
        <source>&amp;Map Properties</source>
        <translation>I&amp;magemap-Eigenschaften</translation>
    </message>
    <message>
        <source>&amp;Copy Map to Clipboard...</source>
        <translation>Imagemap in die &amp;Zwischenablage kopieren...</translation>
    </message>
    <message>
        <source>Test in &amp;Default Browser...</source>
        <translation>Im &amp;Standardbrowser testen...</translation>
    </message>
    <message>
        <source>Test In &amp;Favorite Browser...</source>
        <translation>Im &amp;bevorzugten Browser testen...</translation>
    </message>
    <message>
        <source>&amp;Options...</source>
        <translation>&amp;Einstellungen...</translation>
    </message>
    <message>
        <source>&amp;Help Contents...</source>
        <translation>&amp;Inhalt der Hilfe...</translation>
    </message>
    <message>
        <source>&amp;Online Help...</source>
        <translation>&amp;Online-Hilfe...</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>Ü&amp;ber...</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <extracomment>Copies the selected text of the HTML code pane</extracomment>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>&amp;Alles auswählen</translation>
    </message>
    <message>
        <source>&amp;Trace Region</source>
        <translation>Region nach&amp;zeichnen</translation>
    </message>
</context>
<context>
    <name>THotzoniaPanel</name>
    <message>
        <source>Loading graphic...</source>
        <translation>Grafik wird geladen...</translation>
    </message>
    <message>
        <source>Change Picture</source>
        <translation>Bild ändern</translation>
    </message>
    <message>
        <source>Working, Please wait...</source>
        <translation>Wird bearbeitet, bitte warten...</translation>
    </message>
    <message>
        <source>Loading... %1%</source>
        <translation>Wird geladen... %1&#xa0;%</translation>
    </message>
    <message>
        <source>URL: %1 - MouseOver: %2</source>
        <extracomment>The status bar while the pointer is over an area: its link and mouse-over text</extracomment>
        <translation>URL: %1 – Mouseover-Text: %2</translation>
    </message>
    <message>
        <source>Moving area...</source>
        <translation>Bereich wird verschoben...</translation>
    </message>
    <message>
        <source>Move Area</source>
        <translation>Bereich verschieben</translation>
    </message>
    <message>
        <source>Resizing area...</source>
        <translation>Bereichsgröße wird geändert...</translation>
    </message>
    <message>
        <source>Resize Area</source>
        <translation>Bereichsgröße ändern</translation>
    </message>
    <message>
        <source>X: %1  Y: %2</source>
        <translation>X: %1  Y: %2</translation>
    </message>
</context>
<context>
    <name>THotzoniaParser</name>
    <message>
        <source>File Not Found:

%1</source>
        <translation>Datei nicht gefunden:

%1</translation>
    </message>
</context>
<context>
    <name>THotzoniaPropertyPanels</name>
    <message>
        <source>Rectangle</source>
        <translation>Rechteck</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>Kreis</translation>
    </message>
    <message>
        <source>Polygon</source>
        <translation>Polygon</translation>
    </message>
    <message>
        <source>unknown</source>
        <extracomment>The shape of an area of no known kind</extracomment>
        <translation>unbekannt</translation>
    </message>
    <message>
        <source>Property Hint</source>
        <translation>Hinweis zur Eigenschaft</translation>
    </message>
    <message>
        <source>Areas:</source>
        <translation>Bereiche:</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>(Optional) This is the name for the area. If specified, each name should be unique.</source>
        <translation>(Optional) Der Name des Bereichs. Wenn Namen angegeben werden, sollte jeder eindeutig sein.</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>(Required) This is the URL (address) which the user will be sent to when they click the area.</source>
        <translation>(Erforderlich) Die URL (Adresse), zu der der Benutzer beim Klicken auf den Bereich geleitet wird.</translation>
    </message>
    <message>
        <source>Alt Text</source>
        <translation>Alternativtext</translation>
    </message>
    <message>
        <source>(Optional) This is the tooltip text the browser will display when the mouse hovers over an area.</source>
        <translation>(Optional) Der Text, den der Browser als Kurzinfo anzeigt, wenn sich die Maus über dem Bereich befindet.</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>Zielframe</translation>
    </message>
    <message>
        <source>(Optional) This is the named frame the URL will be opened in. &quot;_blank&quot; opens in a new browser window.</source>
        <translation>(Optional) Der benannte Frame, in dem die URL geöffnet wird. „_blank“ öffnet sie in einem neuen Browserfenster.</translation>
    </message>
    <message>
        <source>MouseOver Text</source>
        <translation>Mouseover-Text</translation>
    </message>
    <message>
        <source>(Optional) This is the status bar text displayed when the mouse moves over an area.</source>
        <translation>(Optional) Der Text, der in der Statusleiste angezeigt wird, wenn die Maus über den Bereich bewegt wird.</translation>
    </message>
    <message>
        <source>Shape</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>(Read-Only) The current type of the selected area.</source>
        <translation>(Schreibgeschützt) Die aktuelle Form des ausgewählten Bereichs.</translation>
    </message>
    <message>
        <source>(Required) This is the name for the map which the image will refer to. Each map name on a page should be unique.</source>
        <translation>(Erforderlich) Der Name der Imagemap, auf den das Bild verweist. Jeder Imagemap-Name auf einer Seite sollte eindeutig sein.</translation>
    </message>
    <message>
        <source>Default URL</source>
        <translation>Standard-URL</translation>
    </message>
    <message>
        <source>(Optional) This is the URL (address) which the user will be sent to when they click on a non-area.</source>
        <translation>(Optional) Die URL (Adresse), zu der der Benutzer geleitet wird, wenn er außerhalb der Bereiche klickt.</translation>
    </message>
    <message>
        <source>Default Target</source>
        <translation>Standard-Zielframe</translation>
    </message>
    <message>
        <source>(Optional) Default Target for non-area clicks</source>
        <translation>(Optional) Standard-Zielframe für Klicks außerhalb der Bereiche</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>This is the filename of the image for the image map.</source>
        <translation>Der Dateiname des Bildes für die Imagemap.</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>(Read-Only) This is the type of the currently loaded image.</source>
        <translation>(Schreibgeschützt) Der Typ des aktuell geladenen Bildes.</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>(Read-Only) This is the size of the currenly loaded image.</source>
        <translation>(Schreibgeschützt) Die Größe des aktuell geladenen Bildes.</translation>
    </message>
    <message>
        <source>Color Depth</source>
        <translation>Farbtiefe</translation>
    </message>
    <message>
        <source>(Read-Only) This is the color depth of the currently loaded image.</source>
        <translation>(Schreibgeschützt) Die Farbtiefe des aktuell geladenen Bildes.</translation>
    </message>
    <message>
        <source>When a property is selected above, a 
description of the property is displayed 
here.</source>
        <translation>Wenn Sie oben eine Eigenschaft auswählen, 
wird hier eine Beschreibung der 
Eigenschaft angezeigt.</translation>
    </message>
    <message>
        <source>[Unnamed Area %1]</source>
        <translation>[Unbenannter Bereich %1]</translation>
    </message>
    <message>
        <source>Property Description</source>
        <translation>Beschreibung der Eigenschaft</translation>
    </message>
    <message>
        <source>(No Area Selected)</source>
        <translation>(Kein Bereich ausgewählt)</translation>
    </message>
    <message>
        <source>%1 Press ENTER to commit change.</source>
        <extracomment>%1 describes the property</extracomment>
        <translation>%1 Drücken Sie die Eingabetaste, um die Änderung zu übernehmen.</translation>
    </message>
    <message>
        <source>Edit Area Property</source>
        <translation>Bereichseigenschaft bearbeiten</translation>
    </message>
    <message>
        <source>Edit Map Property</source>
        <translation>Imagemap-Eigenschaft bearbeiten</translation>
    </message>
    <message>
        <source>Picture Alt Text</source>
        <translation>Alternativtext des Bildes</translation>
    </message>
    <message>
        <source>(Recommended) What the picture shows, for people who cannot see it. Written as the picture&apos;s alt text in the HTML5, Responsive and SVG styles; the classic code has no place for it.</source>
        <translation>(Empfohlen) Was das Bild zeigt, für Menschen, die es nicht sehen können. Wird in den Stilen HTML5, Responsiv und SVG als Alternativtext des Bildes geschrieben; der klassische Code hat dafür keinen Platz.</translation>
    </message>
</context>
<context>
    <name>THotzoniaSettings</name>
    <message>
        <source>Cannot open the file &quot;%1&quot;: %2</source>
        <extracomment>%2 says why</extracomment>
        <translation>Die Datei „%1“ kann nicht geöffnet werden: %2</translation>
    </message>
</context>
<context>
    <name>TMapChoicePanel</name>
    <message>
        <source>The following image maps were found in the HTML file:</source>
        <translation>In der HTML-Datei wurden folgende Imagemaps gefunden:</translation>
    </message>
    <message>
        <source>&amp;Select the image map you wish to modify:</source>
        <translation>Wählen Sie die zu bearbeitende &amp;Imagemap aus:</translation>
    </message>
    <message>
        <source>The following images and maps were found, but point to invalid maps or don&apos;t have images that point to the map, so they cannot be used, please verify the HTML.</source>
        <translation>Die folgenden Bilder und Imagemaps wurden gefunden, verweisen aber auf ungültige Imagemaps oder werden von keinem Bild verwendet und können daher nicht verwendet werden. Bitte überprüfen Sie den HTML-Code.</translation>
    </message>
</context>
<context>
    <name>TMapCodeStyle</name>
    <message>
        <source>Classic</source>
        <translation>Klassisch</translation>
    </message>
    <message>
        <source>HTML5</source>
        <translation>HTML5</translation>
    </message>
    <message>
        <source>Responsive</source>
        <translation>Responsiv</translation>
    </message>
    <message>
        <source>SVG</source>
        <translation>SVG</translation>
    </message>
    <message>
        <source>The markup this program has always written, byte for byte.</source>
        <translation>Das Markup, das dieses Programm seit jeher schreibt, Byte für Byte.</translation>
    </message>
    <message>
        <source>Valid HTML5 for today&apos;s browsers; the areas fit the picture at its own size.</source>
        <translation>Gültiges HTML5 für heutige Browser; die Bereiche passen zum Bild in seiner eigenen Größe.</translation>
    </message>
    <message>
        <source>HTML5 whose picture scales with the page, with a small script that keeps the areas on it.</source>
        <translation>HTML5, dessen Bild mit der Seite skaliert, mit einem kleinen Skript, das die Bereiche auf dem Bild hält.</translation>
    </message>
    <message>
        <source>An SVG picture with a link for each area; it scales with the page without a script.</source>
        <translation>Ein SVG-Bild mit einem Link für jeden Bereich; es skaliert ohne Skript mit der Seite.</translation>
    </message>
</context>
<context>
    <name>TMapDocument</name>
    <message>
        <source>Rectangle (%1,%2) (%3,%4)</source>
        <extracomment>The status bar&apos;s description of a rectangle: its corners</extracomment>
        <translation>Rechteck (%1,%2) (%3,%4)</translation>
    </message>
    <message>
        <source>Circle (%1,%2) Radius: %3</source>
        <extracomment>The status bar&apos;s description of a circle: its centre and radius</extracomment>
        <translation>Kreis (%1,%2) Radius: %3</translation>
    </message>
    <message>
        <source>Polygon with %1 points</source>
        <translation>Polygon mit %1 Punkten</translation>
    </message>
    <message>
        <source>Unknown</source>
        <extracomment>The status bar&apos;s description of an area of no known shape</extracomment>
        <translation>Unbekannt</translation>
    </message>
    <message>
        <source>No Areas have been created yet.</source>
        <translation>Es wurden noch keine Bereiche erstellt.</translation>
    </message>
    <message>
        <source>The SVG style needs the size of the picture, which is not known.</source>
        <translation>Der SVG-Stil braucht die Größe des Bildes, und die ist nicht bekannt.</translation>
    </message>
</context>
<context>
    <name>TMapPage</name>
    <message>
        <source>File Not Found:

%1</source>
        <translation>Datei nicht gefunden:

%1</translation>
    </message>
    <message>
        <source>The HTML file could not be read:

%1

%2</source>
        <translation>Die HTML-Datei konnte nicht gelesen werden:

%1

%2</translation>
    </message>
    <message>
        <source>No Image Map was found in the HTML file.

Please verify your HTML file.</source>
        <translation>In der HTML-Datei wurde keine Imagemap gefunden.

Bitte überprüfen Sie Ihre HTML-Datei.</translation>
    </message>
    <message>
        <source>An Image for that image map was not found

Please verify your HTML file.</source>
        <translation>Für diese Imagemap wurde kein Bild gefunden.

Bitte überprüfen Sie Ihre HTML-Datei.</translation>
    </message>
    <message>
        <source>No Image was found in the image map.

Please verify your HTML file.</source>
        <translation>In der Imagemap wurde kein Bild gefunden.

Bitte überprüfen Sie Ihre HTML-Datei.</translation>
    </message>
    <message>
        <source>1 area of the map &quot;%1&quot; was left out: it has too few coordinates to be an area.</source>
        <translation>1 Bereich der Imagemap „%1“ wurde ausgelassen: Er hat zu wenige Koordinaten für einen Bereich.</translation>
    </message>
    <message>
        <source>%1 areas of the map &quot;%2&quot; were left out: they have too few coordinates to be areas.</source>
        <translation>%1 Bereiche der Imagemap „%2“ wurden ausgelassen: Sie haben zu wenige Koordinaten für Bereiche.</translation>
    </message>
    <message>
        <source>The picture of the map &quot;%1&quot; could not be opened.

%2</source>
        <extracomment>%2 says why</extracomment>
        <translation>Das Bild der Imagemap „%1“ konnte nicht geöffnet werden.

%2</translation>
    </message>
</context>
<context>
    <name>TPictureFacts</name>
    <message>
        <source>Bitmap</source>
        <translation>Bitmap</translation>
    </message>
    <message>
        <source>Unknown</source>
        <extracomment>The kind of a picture of no known file type</extracomment>
        <translation>Unbekannt</translation>
    </message>
</context>
<context>
    <name>TPictureLoader</name>
    <message>
        <source>The picture &quot;%1&quot; was not found.</source>
        <translation>Das Bild „%1“ wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a GIF, JPEG, PNG or Bitmap picture.</source>
        <translation>„%1“ ist kein GIF-, JPEG-, PNG- oder Bitmap-Bild.</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; could not be read: %2.</source>
        <extracomment>%2 says what is wrong with the file</extracomment>
        <translation>Das Bild „%1“ konnte nicht gelesen werden: %2.</translation>
    </message>
</context>
<context>
    <name>TPolygonTool</name>
    <message>
        <source>Click point #1.</source>
        <translation>Klicken Sie, um Punkt 1 zu setzen.</translation>
    </message>
    <message>
        <source>Click point #2.</source>
        <translation>Klicken Sie, um Punkt 2 zu setzen.</translation>
    </message>
    <message>
        <source>Click last point.</source>
        <translation>Klicken Sie, um den letzten Punkt zu setzen.</translation>
    </message>
    <message>
        <source>Click point #%1.</source>
        <translation>Klicken Sie, um Punkt %1 zu setzen.</translation>
    </message>
    <message>
        <source>Click point #%1. Dbl-Click to end.</source>
        <translation>Klicken Sie, um Punkt %1 zu setzen. Doppelklicken Sie zum Beenden.</translation>
    </message>
    <message>
        <source>Click on point #1.</source>
        <translation>Klicken Sie, um Punkt 1 zu setzen.</translation>
    </message>
    <message>
        <source>Add Polygon</source>
        <translation>Polygon hinzufügen</translation>
    </message>
    <message>
        <source>Not enough points</source>
        <translation>Nicht genügend Punkte</translation>
    </message>
    <message>
        <source>A polygon must have 3 points or more...<byte value="xd"/>
<byte value="xd"/>
Polygon creation aborted</source>
        <translation>Ein Polygon muss mindestens 3 Punkte haben...<byte value="xd"/>
<byte value="xd"/>
Erstellen des Polygons abgebrochen</translation>
    </message>
</context>
<context>
    <name>TRecoveryFile</name>
    <message>
        <source>the file ends too early</source>
        <translation>die Datei endet zu früh</translation>
    </message>
    <message>
        <source>a text is longer than any the program keeps</source>
        <translation>ein Text ist länger als jeder, den das Programm speichert</translation>
    </message>
    <message>
        <source>a text is not valid UTF-8</source>
        <translation>ein Text ist kein gültiges UTF-8</translation>
    </message>
    <message>
        <source>a polygon has an impossible number of points</source>
        <translation>ein Polygon hat eine unmögliche Anzahl von Punkten</translation>
    </message>
    <message>
        <source>an area is of an unknown kind</source>
        <translation>ein Bereich ist von unbekannter Art</translation>
    </message>
    <message>
        <source>an area&apos;s text is longer than any the program keeps</source>
        <translation>ein Text eines Bereichs ist länger als jeder, den das Programm speichert</translation>
    </message>
    <message>
        <source>It is not a recovery file.</source>
        <translation>Es ist keine Wiederherstellungsdatei.</translation>
    </message>
    <message>
        <source>It was written by another version of the program (format %1).</source>
        <translation>Sie wurde von einer anderen Version des Programms geschrieben (Format %1).</translation>
    </message>
    <message>
        <source>the time of the last change is not valid</source>
        <translation>der Zeitpunkt der letzten Änderung ist ungültig</translation>
    </message>
    <message>
        <source>the zoom is not one the editor shows</source>
        <translation>die Vergrößerung ist keine, die der Editor anzeigt</translation>
    </message>
    <message>
        <source>it names no picture</source>
        <translation>sie nennt kein Bild</translation>
    </message>
    <message>
        <source>the border width is out of range</source>
        <translation>die Rahmenbreite ist ungültig</translation>
    </message>
    <message>
        <source>it counts more areas than it can hold</source>
        <translation>sie zählt mehr Bereiche, als sie enthalten kann</translation>
    </message>
    <message>
        <source>an area has no valid shape</source>
        <translation>ein Bereich hat keine gültige Form</translation>
    </message>
    <message>
        <source>there is data after the last area</source>
        <translation>nach dem letzten Bereich folgen weitere Daten</translation>
    </message>
    <message>
        <source>The recovery file is damaged: %1.</source>
        <extracomment>%1 says what is wrong, as in &quot;the file ends too early&quot;</extracomment>
        <translation>Die Wiederherstellungsdatei ist beschädigt: %1.</translation>
    </message>
    <message>
        <source>Cannot write the recovery file &quot;%1&quot;: %2</source>
        <extracomment>%2 says why</extracomment>
        <translation>Die Wiederherstellungsdatei „%1“ kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>Cannot read the recovery file &quot;%1&quot;: %2</source>
        <translation>Die Wiederherstellungsdatei „%1“ kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>The recovery file is damaged: it is larger than any the program writes.</source>
        <translation>Die Wiederherstellungsdatei ist beschädigt: Sie ist größer als jede, die das Programm schreibt.</translation>
    </message>
</context>
<context>
    <name>TRectangleTool</name>
    <message>
        <source>Click upper left corner of new area ONCE to begin</source>
        <translation>Klicken Sie zum Beginnen EINMAL auf die obere linke Ecke des neuen Bereichs</translation>
    </message>
    <message>
        <source>Click bottom right corner</source>
        <translation>Klicken Sie auf die untere rechte Ecke</translation>
    </message>
    <message>
        <source>Add Rectangle</source>
        <translation>Rechteck hinzufügen</translation>
    </message>
    <message>
        <source>Click upper left corner</source>
        <translation>Klicken Sie auf die obere linke Ecke</translation>
    </message>
</context>
<context>
    <name>TSiteChecker</name>
    <message>
        <source>No such file or folder</source>
        <translation>Datei oder Ordner nicht gefunden</translation>
    </message>
    <message>
        <source>The folder cannot be read</source>
        <translation>Der Ordner kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>map &quot;%1&quot; has the name of the map on line %2; browsers ignore letter case and use the first</source>
        <translation>Imagemap „%1“ hat den Namen der Imagemap in Zeile %2; Browser ignorieren Groß- und Kleinschreibung und verwenden die erste</translation>
    </message>
    <message>
        <source>the image uses the map &quot;%1&quot;, which is not on this page</source>
        <translation>Das Bild verwendet die Imagemap „%1“, die es auf dieser Seite nicht gibt</translation>
    </message>
    <message>
        <source>the image writes USEMAP in capitals; current HTML writes usemap</source>
        <translation>Das Bild schreibt USEMAP in Großbuchstaben; heutiges HTML schreibt usemap</translation>
    </message>
    <message>
        <source>the image has a BORDER attribute, which current HTML leaves to style sheets</source>
        <translation>Das Bild hat ein BORDER-Attribut, das heutiges HTML Stylesheets überlässt</translation>
    </message>
    <message>
        <source>the image that uses the map &quot;%1&quot; names no picture</source>
        <translation>Das Bild, das die Imagemap „%1“ verwendet, nennt keine Bilddatei</translation>
    </message>
    <message>
        <source>the picture &quot;%1&quot; of the map &quot;%2&quot; is not found</source>
        <translation>Das Bild „%1“ der Imagemap „%2“ wurde nicht gefunden</translation>
    </message>
    <message>
        <source>map &quot;%1&quot; has no areas</source>
        <translation>Imagemap „%1“ hat keine Bereiche</translation>
    </message>
    <message>
        <source>no image uses the map &quot;%1&quot;</source>
        <translation>Kein Bild verwendet die Imagemap „%1“</translation>
    </message>
    <message>
        <source>area %1 of map &quot;%2&quot; has a shape browsers do not know; they read it as a rectangle</source>
        <translation>Bereich %1 der Imagemap „%2“ hat eine Form, die Browser nicht kennen; sie lesen sie als Rechteck</translation>
    </message>
    <message>
        <source>area %1 of map &quot;%2&quot; sets the status bar text with window.status, which browsers ignore</source>
        <translation>Bereich %1 der Imagemap „%2“ setzt den Text der Statusleiste mit window.status, was Browser ignorieren</translation>
    </message>
    <message>
        <source>area %1 of map &quot;%2&quot; is the default area, so no click reaches the areas after it</source>
        <translation>Bereich %1 der Imagemap „%2“ ist der Standardbereich, daher erreicht kein Klick die Bereiche danach</translation>
    </message>
</context>
<context>
    <name>TTraceRegionTool</name>
    <message>
        <source>Click a region of the picture to trace it. Tolerance: %1 (Shift+wheel changes it)</source>
        <translation>Klicken Sie auf eine Region des Bildes, um sie nachzuzeichnen. Toleranz: %1 (Umschalt+Mausrad ändert sie)</translation>
    </message>
    <message>
        <source>This region is too thin to make an area.</source>
        <translation>Diese Region ist zu schmal für einen Bereich.</translation>
    </message>
    <message>
        <source>The region reaches every edge of the picture; the tolerance may be too high.

Make an area the size of the picture?</source>
        <translation>Die Region reicht an jeden Rand des Bildes; die Toleranz ist vielleicht zu hoch.

Einen Bereich in der Größe des ganzen Bildes anlegen?</translation>
    </message>
    <message>
        <source>Trace Region</source>
        <translation>Region nachzeichnen</translation>
    </message>
</context>
<context>
    <name>TargetChoices</name>
    <message>
        <source>Page Default (none)</source>
        <translation>Seitenstandard (keiner)</translation>
    </message>
    <message>
        <source>Same Frame (target=&quot;_self&quot;)</source>
        <extracomment>The frame in the text&apos;s target=&quot;...&quot; stays as it is</extracomment>
        <translation>Gleicher Frame (target=&quot;_self&quot;)</translation>
    </message>
    <message>
        <source>Whole Page (target=&quot;_top&quot;)</source>
        <translation>Ganze Seite (target=&quot;_top&quot;)</translation>
    </message>
    <message>
        <source>New Browser Window (target=&quot;_blank&quot;)</source>
        <translation>Neues Browserfenster (target=&quot;_blank&quot;)</translation>
    </message>
    <message>
        <source>Parent Frame (target=&quot;_parent&quot;)</source>
        <translation>Übergeordneter Frame (target=&quot;_parent&quot;)</translation>
    </message>
</context>
<context>
    <name>TfrmHotzoniaChooseMap</name>
    <message>
        <source>Select Image Map To Edit</source>
        <translation>Zu bearbeitende Imagemap auswählen</translation>
    </message>
    <message>
        <source>%1 - Choose Map</source>
        <translation>%1 – Imagemap auswählen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>TfrmHotzoniaMain</name>
    <message>
        <source>No Areas have been created yet.</source>
        <translation>Es wurden noch keine Bereiche erstellt.</translation>
    </message>
    <message>
        <source>Design</source>
        <translation>Entwurf</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>Area Properties</source>
        <translation>Bereichseigenschaften</translation>
    </message>
    <message>
        <source>Map Properties</source>
        <translation>Imagemap-Eigenschaften</translation>
    </message>
    <message>
        <source>Image Properties</source>
        <translation>Bildeigenschaften</translation>
    </message>
    <message>
        <source>Property Hint</source>
        <translation>Hinweis zur Eigenschaft</translation>
    </message>
    <message>
        <source>1 area without a link</source>
        <translation>1 Bereich ohne URL</translation>
    </message>
    <message>
        <source>%1 areas without a link</source>
        <translation>%1 Bereiche ohne URL</translation>
    </message>
    <message>
        <source>%1 without alt text</source>
        <extracomment>Follows &quot;N areas without a link, &quot;</extracomment>
        <translation>%1 ohne Alternativtext</translation>
    </message>
    <message>
        <source>1 area without alt text</source>
        <translation>1 Bereich ohne Alternativtext</translation>
    </message>
    <message>
        <source>%1 areas without alt text</source>
        <translation>%1 Bereiche ohne Alternativtext</translation>
    </message>
    <message>
        <source>, </source>
        <extracomment>Between the parts of the status bar&apos;s reminder of missing links and alt texts</extracomment>
        <translation>, </translation>
    </message>
    <message>
        <source>no link</source>
        <translation>keine URL</translation>
    </message>
    <message>
        <source>no alt text</source>
        <translation>kein Alternativtext</translation>
    </message>
    <message>
        <source>Area %1: %2</source>
        <translation>Bereich %1: %2</translation>
    </message>
    <message>
        <source>Area %1 &quot;%2&quot;: %3</source>
        <extracomment>%1 is the area&apos;s number, %2 its name, %3 what it lacks</extracomment>
        <translation>Bereich %1 „%2“: %3</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>und %1 weitere</translation>
    </message>
    <message>
        <source>Confirm Deletion</source>
        <translation>Löschen bestätigen</translation>
    </message>
    <message>
        <source>Do you wish to delete the selected area?</source>
        <translation>Möchten Sie den ausgewählten Bereich löschen?</translation>
    </message>
    <message>
        <source>About %1</source>
        <extracomment>The About box&apos;s title; %1 is the program&apos;s name</extracomment>
        <translation>Über %1</translation>
    </message>
    <message>
        <source>%1
 Version %2

%3</source>
        <extracomment>%1 is the program&apos;s name, %2 its version, %3 its web address</extracomment>
        <translation>%1
 Version %2

%3</translation>
    </message>
    <message>
        <source>Cool!</source>
        <translation>Super!</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Recent Files</source>
        <translation>&amp;Zuletzt geöffnete Dateien</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>&amp;Shapes</source>
        <translation>&amp;Formen</translation>
    </message>
    <message>
        <source>&amp;Areas</source>
        <translation>&amp;Bereiche</translation>
    </message>
    <message>
        <source>&amp;Document</source>
        <translation>D&amp;okument</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Extras</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Main Toolbar</source>
        <translation>Hauptwerkzeugleiste</translation>
    </message>
    <message>
        <source>Recent Files</source>
        <translation>Zuletzt geöffnete Dateien</translation>
    </message>
    <message>
        <source>Save Items</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Test In Browser</source>
        <translation>Im Browser testen</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <extracomment>%1 names the step, such as &quot;Move Area&quot;</extracomment>
        <translation>Rückgängig: %1</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <extracomment>%1 names the step, such as &quot;Move Area&quot;</extracomment>
        <translation>Wiederherstellen: %1</translation>
    </message>
    <message>
        <source>Image Files</source>
        <translation>Bilddateien</translation>
    </message>
    <message>
        <source>HTML Files</source>
        <translation>HTML-Dateien</translation>
    </message>
    <message>
        <source>File Not Found:

%1</source>
        <translation>Datei nicht gefunden:

%1</translation>
    </message>
    <message>
        <source>Save Changes?</source>
        <translation>Änderungen speichern?</translation>
    </message>
    <message>
        <source>Do you wish to save this map file?</source>
        <translation>Möchten Sie diese Imagemap speichern?</translation>
    </message>
    <message>
        <source>The page was saved. A different file of the picture&apos;s name already stands beside it, and the page will show that file:

%1</source>
        <translation>Die Seite wurde gespeichert. In ihrem Ordner liegt bereits eine andere Datei mit dem Namen des Bildes, und die Seite wird diese Datei anzeigen:

%1</translation>
    </message>
    <message>
        <source>The page was saved, but its picture could not be copied beside it, so the page shows no picture:

%1

%2</source>
        <translation>Die Seite wurde gespeichert, aber ihr Bild konnte nicht in ihren Ordner kopiert werden. Daher zeigt die Seite kein Bild an:

%1

%2</translation>
    </message>
    <message>
        <source>Unknown File Type</source>
        <translation>Unbekannter Dateityp</translation>
    </message>
    <message>
        <source>The new image must be at least as large as the current image.

The current image size is %1 x %2.</source>
        <translation>Das neue Bild muss mindestens so groß sein wie das aktuelle Bild.

Das aktuelle Bild ist %1 × %2 Pixel groß.</translation>
    </message>
    <message>
        <source>The following file does not appear to be a supported file type:

%1</source>
        <translation>Die folgende Datei scheint keinen unterstützten Dateityp zu haben:

%1</translation>
    </message>
    <message>
        <source>No Recent Files</source>
        <translation>Keine zuletzt geöffneten Dateien</translation>
    </message>
    <message>
        <source>Select an Application</source>
        <translation>Anwendung auswählen</translation>
    </message>
    <message>
        <source>Unable to preview in browser, temp file creation failed.</source>
        <translation>Die Vorschau im Browser ist nicht möglich: Die temporäre Datei konnte nicht erstellt werden.</translation>
    </message>
    <message>
        <source>Before copying you must define areas for the image map.</source>
        <translation>Bevor Sie kopieren können, müssen Sie Bereiche für die Imagemap festlegen.</translation>
    </message>
    <message>
        <source>Your map has been copied to the clipboard.

You can now paste it into the Quillfern HTML Editor
or any other HTML editor or HTML file.</source>
        <translation>Ihre Imagemap wurde in die Zwischenablage kopiert.

Sie können sie jetzt in den Quillfern HTML Editor
oder einen anderen HTML-Editor oder eine HTML-Datei einfügen.</translation>
    </message>
    <message>
        <source>%1%</source>
        <extracomment>The zoom factor in the status bar, as in &quot;100%&quot;</extracomment>
        <translation>%1&#xa0;%</translation>
    </message>
    <message>
        <source>Its picture is gone:
%1</source>
        <translation>Ihr Bild ist nicht mehr vorhanden:
%1</translation>
    </message>
    <message>
        <source>Restore Unsaved Map</source>
        <translation>Ungespeicherte Imagemap wiederherstellen</translation>
    </message>
    <message>
        <source>%1 was not closed properly. Restore the unsaved map of %2 (changed %3)?</source>
        <extracomment>%1 is the program&apos;s name, %2 the picture&apos;s file name, %3 the time of the last change, as in &quot;14:32&quot;</extracomment>
        <translation>%1 wurde nicht ordnungsgemäß beendet. Die ungespeicherte Imagemap von %2 (geändert %3) wiederherstellen?</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Verwerfen</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Später</translation>
    </message>
    <message>
        <source>An unsaved map could not be restored.

%1

Its recovery file was kept as:
%2</source>
        <extracomment>%1 says what is wrong, %2 where the file was kept</extracomment>
        <translation>Eine ungespeicherte Imagemap konnte nicht wiederhergestellt werden.

%1

Ihre Wiederherstellungsdatei wurde aufbewahrt als:
%2</translation>
    </message>
    <message>
        <source>1 other finding</source>
        <extracomment>Follows the reminder of missing links and alt texts, if any</extracomment>
        <translation>1 weiterer Befund</translation>
    </message>
    <message>
        <source>%1 other findings</source>
        <translation>%1 weitere Befunde</translation>
    </message>
    <message>
        <source>Copy Map</source>
        <translation>Imagemap kopieren</translation>
    </message>
</context>
<context>
    <name>TfrmHotzoniaOptions</name>
    <message>
        <source>Options</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source> Display Colors </source>
        <translation> Anzeigefarben </translation>
    </message>
    <message>
        <source>&amp;Default Area Color:</source>
        <translation>&amp;Standardfarbe der Bereiche:</translation>
    </message>
    <message>
        <source>&amp;MouseOver Area Color:</source>
        <translation>Bereichsfarbe bei &amp;Mouseover:</translation>
    </message>
    <message>
        <source>&amp;Selected Area Color:</source>
        <translation>Farbe &amp;ausgewählter Bereiche:</translation>
    </message>
    <message>
        <source> Browsers </source>
        <translation> Browser </translation>
    </message>
    <message>
        <source>&amp;Favorite Browser:</source>
        <translation>&amp;Bevorzugter Browser:</translation>
    </message>
    <message>
        <source>Change...</source>
        <translation>Ändern...</translation>
    </message>
    <message>
        <source> Misc </source>
        <translation> Sonstiges </translation>
    </message>
    <message>
        <source>Show &amp;Warning about Overwriting files when saving a map to HTML</source>
        <translation>&amp;Warnung vor dem Überschreiben von Dateien anzeigen, wenn eine Imagemap als HTML gespeichert wird</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Show Wizard each time %1 Starts</source>
        <translation>Assistenten bei jedem Start von %1 anzeigen</translation>
    </message>
    <message>
        <source>The file specified for the Favorite Browser could not be found.

Please select an existing file, or clear the Favorite Browser edit box.</source>
        <translation>Die für den bevorzugten Browser angegebene Datei wurde nicht gefunden.

Bitte wählen Sie eine vorhandene Datei aus oder leeren Sie das Feld „Bevorzugter Browser“.</translation>
    </message>
    <message>
        <source> Trace Region </source>
        <translation> Region nachzeichnen </translation>
    </message>
    <message>
        <source>&amp;Tolerance (0 to 255):</source>
        <translation>&amp;Toleranz (0 bis 255):</translation>
    </message>
    <message>
        <source>How far a colour may be from the clicked one to belong to the traced region</source>
        <translation>Wie weit eine Farbe von der angeklickten abweichen darf, um zur nachgezeichneten Region zu gehören</translation>
    </message>
    <message>
        <source> Map Code </source>
        <translation> Code der Imagemap </translation>
    </message>
    <message>
        <source>Code st&amp;yle:</source>
        <translation>Code&amp;stil:</translation>
    </message>
</context>
<context>
    <name>TfrmHotzoniaOverwriteWarning</name>
    <message>
        <source>File Overwrite Notice</source>
        <translation>Hinweis zum Überschreiben</translation>
    </message>
    <message>
        <source>This option will only save the current image map in an empty HTML file. 

The file you have chosen already exists, please be aware that ALL of its contents will be replaced with a new page.

If you do not wish to replace the file you have selected, press cancel now.</source>
        <translation>Diese Option speichert nur die aktuelle Imagemap in einer leeren HTML-Datei. 

Die gewählte Datei ist bereits vorhanden. Bitte beachten Sie, dass ihr GESAMTER Inhalt durch eine neue Seite ersetzt wird.

Wenn Sie die gewählte Datei nicht ersetzen möchten, klicken Sie jetzt auf „Abbrechen“.</translation>
    </message>
    <message>
        <source>Do not show this warning again</source>
        <translation>Diese Warnung nicht mehr anzeigen</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Fortfahren</translation>
    </message>
</context>
<context>
    <name>TfrmHotzoniaWizard</name>
    <message>
        <source>Select Map Type</source>
        <translation>Art der Imagemap auswählen</translation>
    </message>
    <message>
        <source>Select File</source>
        <translation>Datei auswählen</translation>
    </message>
    <message>
        <source>Select Map File</source>
        <translation>Imagemap-Datei auswählen</translation>
    </message>
    <message>
        <source>Edit Map Properties</source>
        <translation>Imagemap-Eigenschaften bearbeiten</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Abgeschlossen</translation>
    </message>
    <message>
        <source>Hotzonia Wizard</source>
        <translation>Hotzonia-Assistent</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Zurück</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>&amp;Select the image file you wish to use for your image map:</source>
        <translation>Wählen Sie die &amp;Bilddatei für Ihre Imagemap aus:</translation>
    </message>
    <message>
        <source>&amp;Select the HTML file you wish to open an image map from:</source>
        <translation>Wählen Sie die &amp;HTML-Datei aus, aus der Sie eine Imagemap öffnen möchten:</translation>
    </message>
    <message>
        <source>After selecting a file, click Next to edit the map properties.</source>
        <translation>Klicken Sie nach der Auswahl einer Datei auf „Weiter“, um die Imagemap-Eigenschaften zu bearbeiten.</translation>
    </message>
    <message>
        <source>After selecting a file, click Next. If the HTML File contains multiple maps you will presented with a list to choose from.</source>
        <translation>Klicken Sie nach der Auswahl einer Datei auf „Weiter“. Wenn die HTML-Datei mehrere Imagemaps enthält, wird Ihnen eine Liste zur Auswahl angezeigt.</translation>
    </message>
    <message>
        <source>%1 - %2</source>
        <extracomment>%1 is the program&apos;s name, %2 the step&apos;s title</extracomment>
        <translation>%1 – %2</translation>
    </message>
    <message>
        <source>&amp;Finish</source>
        <translation>&amp;Fertigstellen</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Weiter</translation>
    </message>
    <message>
        <source>A file name for an existing image file is required.

Please select an existing file before continuing.</source>
        <translation>Der Name einer vorhandenen Bilddatei ist erforderlich.

Bitte wählen Sie eine vorhandene Datei aus, bevor Sie fortfahren.</translation>
    </message>
    <message>
        <source>A file name for an existing HTML file is required.

Please select an existing file before continuing.</source>
        <translation>Der Name einer vorhandenen HTML-Datei ist erforderlich.

Bitte wählen Sie eine vorhandene Datei aus, bevor Sie fortfahren.</translation>
    </message>
    <message>
        <source>Please select an image map from the list that you wish to modify.</source>
        <translation>Bitte wählen Sie die zu bearbeitende Imagemap aus der Liste aus.</translation>
    </message>
    <message>
        <source>Image Files</source>
        <translation>Bilddateien</translation>
    </message>
    <message>
        <source>HTML Files</source>
        <translation>HTML-Dateien</translation>
    </message>
    <message>
        <source>The following file does not appear to be a supported file type:

%1</source>
        <translation>Die folgende Datei scheint keinen unterstützten Dateityp zu haben:

%1</translation>
    </message>
    <message>
        <source>The Hotzonia Wizard will walk you though creating an image map from an existing image file, or from an image map already in an existing HTML file.</source>
        <translation>Der Hotzonia-Assistent führt Sie durch das Erstellen einer Imagemap aus einer vorhandenen Bilddatei oder aus einer Imagemap, die bereits in einer vorhandenen HTML-Datei enthalten ist.</translation>
    </message>
    <message>
        <source>Select the type of action you wish to perform:</source>
        <translation>Wählen Sie die gewünschte Aktion aus:</translation>
    </message>
    <message>
        <source>&amp;Create a New Image Map</source>
        <translation>Neue Imagemap &amp;erstellen</translation>
    </message>
    <message>
        <source>Choose this option if you wish to create a new image map. You will need to have an image in one the following formats: %1</source>
        <translation>Wählen Sie diese Option, wenn Sie eine neue Imagemap erstellen möchten. Sie benötigen dafür ein Bild in einem der folgenden Formate: %1</translation>
    </message>
    <message>
        <source>&amp;Open an Existing Image Map</source>
        <translation>&amp;Vorhandene Imagemap öffnen</translation>
    </message>
    <message>
        <source>If you have already created an image map, choose this option to re-open it. You will then be able to modify it.</source>
        <translation>Wenn Sie bereits eine Imagemap erstellt haben, wählen Sie diese Option, um sie erneut zu öffnen. Sie können sie dann bearbeiten.</translation>
    </message>
    <message>
        <source>Show Wizard each time %1 Starts</source>
        <translation>Assistenten bei jedem Start von %1 anzeigen</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Durchsuchen...</translation>
    </message>
    <message>
        <source>Note:</source>
        <translation>Hinweis:</translation>
    </message>
    <message>
        <source>You may also Drag and Drop a file to this step.</source>
        <translation>Sie können eine Datei auch per Ziehen und Ablegen hier einfügen.</translation>
    </message>
    <message>
        <source>Enter a name for your image map. This name is required to be unique if you use more than one map file in an HTML page. (Not available when opening an existing map file.)</source>
        <translation>Geben Sie einen Namen für Ihre Imagemap ein. Der Name muss eindeutig sein, wenn Sie mehr als eine Imagemap in einer HTML-Seite verwenden. (Beim Öffnen einer vorhandenen Imagemap nicht verfügbar.)</translation>
    </message>
    <message>
        <source>Map Name:</source>
        <translation>Name der Imagemap:</translation>
    </message>
    <message>
        <source>Enter a default URL. If someone clicks outside a defined area, they will be directed to this URL. (Optional)</source>
        <translation>Geben Sie eine Standard-URL ein. Wer außerhalb eines festgelegten Bereichs klickt, wird zu dieser URL geleitet. (Optional)</translation>
    </message>
    <message>
        <source>Default URL:</source>
        <translation>Standard-URL:</translation>
    </message>
    <message>
        <source>Page Default (None)</source>
        <translation>Seitenstandard (keiner)</translation>
    </message>
    <message>
        <source>Enter the frame to open the clicked area in. This is only required when using frames, and only if you want the clicked area to open a page in a different frame. (Optional)</source>
        <translation>Geben Sie den Frame an, in dem der angeklickte Bereich geöffnet wird. Dies ist nur erforderlich, wenn Sie Frames verwenden und der angeklickte Bereich eine Seite in einem anderen Frame öffnen soll. (Optional)</translation>
    </message>
    <message>
        <source>Frame:</source>
        <translation>Zielframe:</translation>
    </message>
    <message>
        <source>The Image Map Wizard is now finished.</source>
        <translation>Der Imagemap-Assistent ist nun abgeschlossen.</translation>
    </message>
    <message>
        <source>You may define areas according to your needs. 

When finished, you can save the file as a new HTML file, or copy the image map (Document-&gt;Copy Image Map menu) to the clipboard and paste it in an existing HTML file.</source>
        <translation>Sie können nun Bereiche nach Ihren Wünschen festlegen. 

Anschließend können Sie die Datei als neue HTML-Datei speichern oder die Imagemap (Menü Dokument-&gt;Imagemap in die Zwischenablage kopieren) in die Zwischenablage kopieren und in eine vorhandene HTML-Datei einfügen.</translation>
    </message>
</context>
</TS>
