<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>DialogHelpers</name>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FileHelpers</name>
    <message>
        <source>Cannot write the file &quot;%1&quot;: %2</source>
        <extracomment>%2 says why</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ShellHelpers</name>
    <message>
        <source>The operating system is out of memory or resources.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The specified file was not found.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The specified path was not found.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The operating system denied access to the specified file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There was not enough memory to complete the operation.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The .EXE file is invalid (non-Win32 .EXE or error in .EXE image).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A sharing violation occurred.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The filename association is incomplete or invalid.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The DDE transaction could not be completed because the request timed out.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The DDE transaction failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The DDE transaction could not be completed because other DDE transactions were being processed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no application associated with the given filename extension.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The specified dynamic-link library was not found.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An unknown error occurred when trying to load file in associated application.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TAreaEdits</name>
    <message>
        <source>Cut Area</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Area</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste Area</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nudge Area</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insert Vertex</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Vertex</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bring to Front</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send to Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The area cannot be moved that far: pasted over the copied area.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TCircleTool</name>
    <message>
        <source>Click center of circle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Size your circle. Click to accept.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Circle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click center of circle.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>THotzoniaCommandLine</name>
    <message>
        <source>%1 - an editor for HTML client-side image maps.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print the image maps of the HTML file FILE, one a line: usable&lt;TAB&gt;NAME, then bad-image&lt;TAB&gt;NAME (images whose map is missing), then orphan&lt;TAB&gt;NAME (maps no image uses).</source>
        <extracomment>The words usable, bad-image and orphan are printed as they are</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write the code of an image map of the HTML file FILE to standard output, exactly as the editor generates it after opening that map.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>With --export-map: the map to export; needed when FILE has several.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>With --export-map: write a whole HTML page instead of the map code.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Without options: a picture or HTML file to open in the editor.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--%1 is given more than once.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--list-maps and --export-map cannot be combined.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--map and --page go with --export-map FILE.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The HTML file holds several image maps; choose one with --map NAME:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The HTML file has no usable image map named &quot;%1&quot;. Its usable maps:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The image map &quot;%1&quot; has no area that could be imported.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot write to standard output: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot read %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2 Try &apos;%1 --help&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>THotzoniaCommands</name>
    <message>
        <source>Open Image for &amp;New Map...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Map Wizard...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Map From &amp;HTML File...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Save Map</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Map &amp;As...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C&amp;hange Map Image...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Close...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Normal View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Rulers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Design Tab</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preview Tab</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back</source>
        <extracomment>In the Preview page&apos;s browser: the page before</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Forward</source>
        <extracomment>In the Preview page&apos;s browser: the page after</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop</source>
        <extracomment>In the Preview page&apos;s browser: stop loading</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refresh</source>
        <extracomment>In the Preview page&apos;s browser: load the page again</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Rectangle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Circle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Polygon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selection &amp;Arrow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cu&amp;t Area</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Copy Area</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Paste Area</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Delete Area</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Area Properties</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bring to &amp;Front</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send to &amp;Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insert &amp;Vertex</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete V&amp;ertex</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image &amp;Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Map Properties</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Copy Map to Clipboard...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test in &amp;Default Browser...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test In &amp;Favorite Browser...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Options...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help Contents...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Online Help...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <extracomment>Copies the selected text of the HTML code pane</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>THotzoniaPanel</name>
    <message>
        <source>Loading graphic...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change Picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Working, Please wait...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading... %1%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>URL: %1 - MouseOver: %2</source>
        <extracomment>The status bar while the pointer is over an area: its link and mouse-over text</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moving area...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move Area</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resizing area...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resize Area</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>X: %1  Y: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>THotzoniaParser</name>
    <message>
        <source>File Not Found:

%1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>THotzoniaPropertyPanels</name>
    <message>
        <source>Rectangle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Circle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Polygon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown</source>
        <extracomment>The shape of an area of no known kind</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Property Hint</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Areas:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(Optional) This is the name for the area. If specified, each name should be unique.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>URL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(Required) This is the URL (address) which the user will be sent to when they click the area.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alt Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(Optional) This is the tooltip text the browser will display when the mouse hovers over an area.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Target</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(Optional) This is the named frame the URL will be opened in. &quot;_blank&quot; opens in a new browser window.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MouseOver Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(Optional) This is the status bar text displayed when the mouse moves over an area.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shape</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(Read-Only) The current type of the selected area.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(Required) This is the name for the map which the image will refer to. Each map name on a page should be unique.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default URL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(Optional) This is the URL (address) which the user will be sent to when they click on a non-area.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default Target</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(Optional) Default Target for non-area clicks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This is the filename of the image for the image map.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(Read-Only) This is the type of the currently loaded image.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(Read-Only) This is the size of the currenly loaded image.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color Depth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(Read-Only) This is the color depth of the currently loaded image.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When a property is selected above, a 
description of the property is displayed 
here.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[Unnamed Area %1]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Property Description</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(No Area Selected)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Press ENTER to commit change.</source>
        <extracomment>%1 describes the property</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit Area Property</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit Map Property</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>THotzoniaSettings</name>
    <message>
        <source>Cannot open the file &quot;%1&quot;: %2</source>
        <extracomment>%2 says why</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TMapChoicePanel</name>
    <message>
        <source>The following image maps were found in the HTML file:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Select the image map you wish to modify:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The following images and maps were found, but point to invalid maps or don&apos;t have images that point to the map, so they cannot be used, please verify the HTML.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TMapPage</name>
    <message>
        <source>File Not Found:

%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The HTML file could not be read:

%1

%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Image Map was found in the HTML file.

Please verify your HTML file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An Image for that image map was not found

Please verify your HTML file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Image was found in the image map.

Please verify your HTML file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 area of the map &quot;%1&quot; was left out: it has too few coordinates to be an area.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 areas of the map &quot;%2&quot; were left out: they have too few coordinates to be areas.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The picture of the map &quot;%1&quot; could not be opened.

%2</source>
        <extracomment>%2 says why</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TPictureFacts</name>
    <message>
        <source>Bitmap</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown</source>
        <extracomment>The kind of a picture of no known file type</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TPictureLoader</name>
    <message>
        <source>The picture &quot;%1&quot; was not found.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a GIF, JPEG, PNG or Bitmap picture.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; could not be read: %2.</source>
        <extracomment>%2 says what is wrong with the file</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TPolygonTool</name>
    <message>
        <source>Click point #1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click point #2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click last point.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click point #%1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click point #%1. Dbl-Click to end.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click on point #1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Polygon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not enough points</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A polygon must have 3 points or more...<byte value="xd"/>
<byte value="xd"/>
Polygon creation aborted</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TRectangleTool</name>
    <message>
        <source>Click upper left corner of new area ONCE to begin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click bottom right corner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Rectangle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click upper left corner</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TargetChoices</name>
    <message>
        <source>Page Default (none)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Same Frame (target=&quot;_self&quot;)</source>
        <extracomment>The frame in the text&apos;s target=&quot;...&quot; stays as it is</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Whole Page (target=&quot;_top&quot;)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Browser Window (target=&quot;_blank&quot;)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parent Frame (target=&quot;_parent&quot;)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TfrmHotzoniaChooseMap</name>
    <message>
        <source>Select Image Map To Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 - Choose Map</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TfrmHotzoniaMain</name>
    <message>
        <source>No Areas have been created yet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Design</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Area Properties</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Map Properties</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image Properties</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Property Hint</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 area without a link</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 areas without a link</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 without alt text</source>
        <extracomment>Follows &quot;N areas without a link, &quot;</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 area without alt text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 areas without alt text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, </source>
        <extracomment>Between the parts of the status bar&apos;s reminder of missing links and alt texts</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no link</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no alt text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Area %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Area %1 &quot;%2&quot;: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm Deletion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you wish to delete the selected area?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About %1</source>
        <extracomment>The About box&apos;s title; %1 is the program&apos;s name</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1
 Version %2

%3</source>
        <extracomment>%1 is the program&apos;s name, %2 its version, %3 its web address</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cool!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Recent Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Shapes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Areas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Document</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Main Toolbar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recent Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Items</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test In Browser</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo</source>
        <extracomment>%1 names the step, such as &quot;Move Area&quot;</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Redo</source>
        <extracomment>%1 names the step, such as &quot;Move Area&quot;</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Redo %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HTML Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File Not Found:

%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Changes?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you wish to save this map file?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The page was saved. A different file of the picture&apos;s name already stands beside it, and the page will show that file:

%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The page was saved, but its picture could not be copied beside it, so the page shows no picture:

%1

%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown File Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The new image must be at least as large as the current image.

The current image size is %1 x %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The following file does not appear to be a supported file type:

%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Recent Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select an Application</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to preview in browser, temp file creation failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Before copying you must define areas for the image map.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your map has been copied to the clipboard.

You can now paste it into the Quillfern HTML Editor
or any other HTML editor or HTML file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1%</source>
        <extracomment>The zoom factor in the status bar, as in &quot;100%&quot;</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TfrmHotzoniaOptions</name>
    <message>
        <source>Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Display Colors </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Default Area Color:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;MouseOver Area Color:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Selected Area Color:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Browsers </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Favorite Browser:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Misc </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show &amp;Warning about Overwriting files when saving a map to HTML</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Wizard each time %1 Starts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file specified for the Favorite Browser could not be found.

Please select an existing file, or clear the Favorite Browser edit box.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TfrmHotzoniaOverwriteWarning</name>
    <message>
        <source>File Overwrite Notice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This option will only save the current image map in an empty HTML file. 

The file you have chosen already exists, please be aware that ALL of its contents will be replaced with a new page.

If you do not wish to replace the file you have selected, press cancel now.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do not show this warning again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Continue</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TfrmHotzoniaWizard</name>
    <message>
        <source>Select Map Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Map File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit Map Properties</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finished</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hotzonia Wizard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Select the image file you wish to use for your image map:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Select the HTML file you wish to open an image map from:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>After selecting a file, click Next to edit the map properties.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>After selecting a file, click Next. If the HTML File contains multiple maps you will presented with a list to choose from.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 - %2</source>
        <extracomment>%1 is the program&apos;s name, %2 the step&apos;s title</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Finish</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A file name for an existing image file is required.

Please select an existing file before continuing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A file name for an existing HTML file is required.

Please select an existing file before continuing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select an image map from the list that you wish to modify.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HTML Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The following file does not appear to be a supported file type:

%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Hotzonia Wizard will walk you though creating an image map from an existing image file, or from an image map already in an existing HTML file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select the type of action you wish to perform:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Create a New Image Map</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose this option if you wish to create a new image map. You will need to have an image in one the following formats: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Open an Existing Image Map</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If you have already created an image map, choose this option to re-open it. You will then be able to modify it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Wizard each time %1 Starts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Note:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You may also Drag and Drop a file to this step.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter a name for your image map. This name is required to be unique if you use more than one map file in an HTML page. (Not available when opening an existing map file.)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Map Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter a default URL. If someone clicks outside a defined area, they will be directed to this URL. (Optional)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default URL:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page Default (None)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter the frame to open the clicked area in. This is only required when using frames, and only if you want the clicked area to open a page in a different frame. (Optional)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frame:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Image Map Wizard is now finished.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You may define areas according to your needs. 

When finished, you can save the file as a new HTML file, or copy the image map (Document-&gt;Copy Image Map menu) to the clipboard and paste it in an existing HTML file.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
