<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>DialogHelpers</name>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>FileHelpers</name>
    <message>
        <source>Cannot write the file &quot;%1&quot;: %2</source>
        <extracomment>%2 says why</extracomment>
        <translation>Impossible d’écrire le fichier «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>MapChecks</name>
    <message>
        <source>area %1 of map &quot;%2&quot; has no alt text</source>
        <translation>la zone %1 de la carte «&#xa0;%2&#xa0;» n’a pas de texte alternatif</translation>
    </message>
    <message>
        <source>area %1 of map &quot;%2&quot; links nowhere: it has no href</source>
        <translation>la zone %1 de la carte «&#xa0;%2&#xa0;» ne mène nulle part&#xa0;: elle n’a pas de href</translation>
    </message>
    <message>
        <source>area %1 of map &quot;%2&quot; has too few coordinates for its shape</source>
        <translation>la zone %1 de la carte «&#xa0;%2&#xa0;» a trop peu de coordonnées pour sa forme</translation>
    </message>
    <message>
        <source>area %1 of map &quot;%2&quot; is a rectangle of zero width or height</source>
        <translation>la zone %1 de la carte «&#xa0;%2&#xa0;» est un rectangle de largeur ou de hauteur nulle</translation>
    </message>
    <message>
        <source>area %1 of map &quot;%2&quot; is a circle without a positive radius</source>
        <translation>la zone %1 de la carte «&#xa0;%2&#xa0;» est un cercle sans rayon positif</translation>
    </message>
    <message>
        <source>area %1 of map &quot;%2&quot; is a polygon of fewer than 3 points</source>
        <translation>la zone %1 de la carte «&#xa0;%2&#xa0;» est un polygone de moins de 3 points</translation>
    </message>
    <message>
        <source>area %1 of map &quot;%2&quot; reaches past its picture of %3 x %4 pixels</source>
        <extracomment>%3 and %4 are the picture&apos;s width and height in pixels</extracomment>
        <translation>la zone %1 de la carte «&#xa0;%2&#xa0;» dépasse les bords de son image (%3 x %4 pixels)</translation>
    </message>
    <message>
        <source>area %1 of map &quot;%2&quot; reaches past its picture</source>
        <translation>la zone %1 de la carte «&#xa0;%2&#xa0;» dépasse les bords de son image</translation>
    </message>
    <message>
        <source>area %1 of map &quot;%2&quot; repeats area %3</source>
        <translation>la zone %1 de la carte «&#xa0;%2&#xa0;» répète la zone %3</translation>
    </message>
    <message>
        <source>area %1 of map &quot;%2&quot; lies entirely under earlier areas, so no click can reach it</source>
        <translation>la zone %1 de la carte «&#xa0;%2&#xa0;» est entièrement sous des zones précédentes, aucun clic ne peut l’atteindre</translation>
    </message>
    <message>
        <source>no size</source>
        <translation>aucune taille</translation>
    </message>
    <message>
        <source>reaches past the picture</source>
        <translation>dépasse les bords de l’image</translation>
    </message>
    <message>
        <source>repeats area %1</source>
        <extracomment>%1 is the number of an earlier area</extracomment>
        <translation>répète la zone %1</translation>
    </message>
    <message>
        <source>hidden under earlier areas</source>
        <translation>cachée sous des zones précédentes</translation>
    </message>
</context>
<context>
    <name>ShellHelpers</name>
    <message>
        <source>The operating system is out of memory or resources.</source>
        <translation>Le système d’exploitation manque de mémoire ou de ressources.</translation>
    </message>
    <message>
        <source>The specified file was not found.</source>
        <translation>Le fichier indiqué est introuvable.</translation>
    </message>
    <message>
        <source>The specified path was not found.</source>
        <translation>Le chemin indiqué est introuvable.</translation>
    </message>
    <message>
        <source>The operating system denied access to the specified file.</source>
        <translation>Le système d’exploitation a refusé l’accès au fichier indiqué.</translation>
    </message>
    <message>
        <source>There was not enough memory to complete the operation.</source>
        <translation>La mémoire est insuffisante pour terminer l’opération.</translation>
    </message>
    <message>
        <source>The .EXE file is invalid (non-Win32 .EXE or error in .EXE image).</source>
        <translation>Le fichier .EXE n’est pas valide (fichier .EXE non Win32 ou erreur dans l’image .EXE).</translation>
    </message>
    <message>
        <source>A sharing violation occurred.</source>
        <translation>Une violation de partage s’est produite.</translation>
    </message>
    <message>
        <source>The filename association is incomplete or invalid.</source>
        <translation>L’association du nom de fichier est incomplète ou non valide.</translation>
    </message>
    <message>
        <source>The DDE transaction could not be completed because the request timed out.</source>
        <translation>La transaction DDE n’a pas pu aboutir, car le délai de la requête a expiré.</translation>
    </message>
    <message>
        <source>The DDE transaction failed.</source>
        <translation>La transaction DDE a échoué.</translation>
    </message>
    <message>
        <source>The DDE transaction could not be completed because other DDE transactions were being processed.</source>
        <translation>La transaction DDE n’a pas pu aboutir, car d’autres transactions DDE étaient en cours de traitement.</translation>
    </message>
    <message>
        <source>There is no application associated with the given filename extension.</source>
        <translation>Aucune application n’est associée à l’extension de fichier indiquée.</translation>
    </message>
    <message>
        <source>The specified dynamic-link library was not found.</source>
        <translation>La bibliothèque de liens dynamiques indiquée est introuvable.</translation>
    </message>
    <message>
        <source>An unknown error occurred when trying to load file in associated application.</source>
        <translation>Une erreur inconnue s’est produite lors de l’ouverture du fichier dans l’application associée.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Unable to execute file:

%1</source>
        <translation>Impossible d’exécuter le fichier&#xa0;:

%1</translation>
    </message>
</context>
<context>
    <name>TAreaEdits</name>
    <message>
        <source>Cut Area</source>
        <translation>Couper la zone</translation>
    </message>
    <message>
        <source>Delete Area</source>
        <translation>Supprimer la zone</translation>
    </message>
    <message>
        <source>Paste Area</source>
        <translation>Coller la zone</translation>
    </message>
    <message>
        <source>Nudge Area</source>
        <translation>Décaler la zone</translation>
    </message>
    <message>
        <source>Insert Vertex</source>
        <translation>Insérer un sommet</translation>
    </message>
    <message>
        <source>Delete Vertex</source>
        <translation>Supprimer le sommet</translation>
    </message>
    <message>
        <source>Bring to Front</source>
        <translation>Mettre au premier plan</translation>
    </message>
    <message>
        <source>Send to Back</source>
        <translation>Envoyer à l’arrière-plan</translation>
    </message>
    <message>
        <source>The area cannot be moved that far: pasted over the copied area.</source>
        <translation>La zone ne peut pas être décalée aussi loin&#xa0;: elle a été collée par-dessus la zone copiée.</translation>
    </message>
</context>
<context>
    <name>TCircleTool</name>
    <message>
        <source>Click center of circle</source>
        <translation>Cliquez sur le centre du cercle</translation>
    </message>
    <message>
        <source>Size your circle. Click to accept.</source>
        <translation>Ajustez la taille du cercle. Cliquez pour valider.</translation>
    </message>
    <message>
        <source>Add Circle</source>
        <translation>Ajouter un cercle</translation>
    </message>
    <message>
        <source>Click center of circle.</source>
        <translation>Cliquez sur le centre du cercle.</translation>
    </message>
</context>
<context>
    <name>TCodeStyleMenu</name>
    <message>
        <source>Code St&amp;yle</source>
        <translation>St&amp;yle du code</translation>
    </message>
</context>
<context>
    <name>THotzoniaCommandLine</name>
    <message>
        <source>%1 - an editor for HTML client-side image maps.</source>
        <translation>%1 - un éditeur de cartes cliquables HTML côté client.</translation>
    </message>
    <message>
        <source>Print the image maps of the HTML file FILE, one a line: usable&lt;TAB&gt;NAME, then bad-image&lt;TAB&gt;NAME (images whose map is missing), then orphan&lt;TAB&gt;NAME (maps no image uses).</source>
        <extracomment>The words usable, bad-image and orphan are printed as they are</extracomment>
        <translation>Affiche les cartes cliquables du fichier HTML FILE, une par ligne&#xa0;: usable&lt;TAB&gt;NAME, puis bad-image&lt;TAB&gt;NAME (images dont la carte est absente), puis orphan&lt;TAB&gt;NAME (cartes qu’aucune image n’utilise).</translation>
    </message>
    <message>
        <source>Write the code of an image map of the HTML file FILE to standard output, exactly as the editor generates it after opening that map.</source>
        <translation>Écrit sur la sortie standard le code d’une carte cliquable du fichier HTML FILE, exactement tel que l’éditeur le génère après l’ouverture de cette carte.</translation>
    </message>
    <message>
        <source>With --export-map: the map to export; needed when FILE has several.</source>
        <translation>Avec --export-map&#xa0;: la carte à exporter&#xa0;; nécessaire quand FILE en contient plusieurs.</translation>
    </message>
    <message>
        <source>With --export-map: write a whole HTML page instead of the map code.</source>
        <translation>Avec --export-map&#xa0;: écrit une page HTML complète au lieu du code de la carte.</translation>
    </message>
    <message>
        <source>Without options: a picture or HTML file to open in the editor.</source>
        <translation>Sans option&#xa0;: une image ou un fichier HTML à ouvrir dans l’éditeur.</translation>
    </message>
    <message>
        <source>--%1 is given more than once.</source>
        <translation>L’option --%1 est indiquée plus d’une fois.</translation>
    </message>
    <message>
        <source>--list-maps and --export-map cannot be combined.</source>
        <translation>Les options --list-maps et --export-map ne peuvent pas être combinées.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Argument inattendu «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>The HTML file holds several image maps; choose one with --map NAME:</source>
        <translation>Le fichier HTML contient plusieurs cartes cliquables&#xa0;; choisissez-en une avec --map NAME&#xa0;:</translation>
    </message>
    <message>
        <source>The HTML file has no usable image map named &quot;%1&quot;. Its usable maps:</source>
        <translation>Le fichier HTML ne contient aucune carte cliquable utilisable nommée «&#xa0;%1&#xa0;». Ses cartes utilisables&#xa0;:</translation>
    </message>
    <message>
        <source>The image map &quot;%1&quot; has no area that could be imported.</source>
        <translation>La carte cliquable «&#xa0;%1&#xa0;» ne contient aucune zone pouvant être importée.</translation>
    </message>
    <message>
        <source>Cannot write to standard output: %1</source>
        <translation>Impossible d’écrire sur la sortie standard&#xa0;: %1</translation>
    </message>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>Impossible de lire %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1: %2 Try &apos;%1 --help&apos;.</source>
        <translation>%1&#xa0;: %2 Essayez «&#xa0;%1 --help&#xa0;».</translation>
    </message>
    <message>
        <source>Check the image maps of the HTML files and folders given (folders with their subfolders) and print one finding a line: FILE:LINE:COLUMN: SEVERITY: MESSAGE [CHECK]. The exit code is 1 when a finding is an error or a file cannot be read. Errors: %1. Warnings: %2. Notes: %3.</source>
        <extracomment>The words error, warning and note, and the names of the checks, are printed as they are</extracomment>
        <translation>Vérifie les cartes cliquables des fichiers et dossiers HTML indiqués (dossiers avec leurs sous-dossiers) et affiche une constatation par ligne&#xa0;: FILE:LINE:COLUMN: SEVERITY: MESSAGE [CHECK]. Le code de sortie est 1 si une constatation est une erreur ou si un fichier ne peut pas être lu. Erreurs&#xa0;: %1. Avertissements&#xa0;: %2. Remarques&#xa0;: %3.</translation>
    </message>
    <message>
        <source>With --check: text (one finding a line, the default) or json.</source>
        <extracomment>text and json are typed as they are</extracomment>
        <translation>Avec --check&#xa0;: text (une constatation par ligne, par défaut) ou json.</translation>
    </message>
    <message>
        <source>With --check: report errors only.</source>
        <translation>Avec --check&#xa0;: ne signaler que les erreurs.</translation>
    </message>
    <message>
        <source>--check cannot be combined with --list-maps or --export-map.</source>
        <translation>L’option --check ne se combine pas avec --list-maps ou --export-map.</translation>
    </message>
    <message>
        <source>Unknown format &apos;%1&apos;; use text or json.</source>
        <translation>Format inconnu «&#xa0;%1&#xa0;»&#xa0;; utilisez text ou json.</translation>
    </message>
    <message>
        <source>--check needs at least one file or folder.</source>
        <translation>L’option --check demande au moins un fichier ou un dossier.</translation>
    </message>
    <message>
        <source>--format and --quiet go with --check.</source>
        <translation>Les options --format et --quiet s’utilisent avec --check.</translation>
    </message>
    <message>
        <source>With --export-map: the style of the code, one of %1; classic, the default, is the editor&apos;s long-standing markup, byte for byte.</source>
        <extracomment>%1 lists the style names, which are typed as they are</extracomment>
        <translation>Avec --export-map&#xa0;: le style du code, parmi %1&#xa0;; classic, le style par défaut, est le balisage historique de l’éditeur, octet pour octet.</translation>
    </message>
    <message>
        <source>--map, --page and --style go with --export-map FILE.</source>
        <translation>Les options --map, --page et --style s’utilisent avec --export-map FILE.</translation>
    </message>
    <message>
        <source>Unknown style &apos;%1&apos;; use one of %2.</source>
        <translation>Style «&#xa0;%1&#xa0;» inconnu&#xa0;; utilisez l’un de ceux-ci&#xa0;: %2.</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; cannot be read; the SVG is sized to hold the areas, %2 by %3 pixels.</source>
        <translation>L’image «&#xa0;%1&#xa0;» ne peut pas être lue&#xa0;; le SVG prend la taille qui contient toutes les zones&#xa0;: %2 sur %3 pixels.</translation>
    </message>
    <message>
        <source>1 area of the map &quot;%1&quot; covers nothing and is left out of the %2 code, which knows no such area.</source>
        <extracomment>%2 is the style&apos;s name</extracomment>
        <translation>1 zone de la carte «&#xa0;%1&#xa0;» ne couvre rien et est omise du code %2, qui ne connaît pas de telle zone.</translation>
    </message>
    <message>
        <source>%1 areas of the map &quot;%2&quot; cover nothing and are left out of the %3 code, which knows no such area.</source>
        <extracomment>%3 is the style&apos;s name</extracomment>
        <translation>%1 zones de la carte «&#xa0;%2&#xa0;» ne couvrent rien et sont omises du code %3, qui ne connaît pas de telles zones.</translation>
    </message>
</context>
<context>
    <name>THotzoniaCommands</name>
    <message>
        <source>Open Image for &amp;New Map...</source>
        <translation>Ouvrir une image pour une &amp;nouvelle carte...</translation>
    </message>
    <message>
        <source>&amp;Map Wizard...</source>
        <translation>&amp;Assistant de carte...</translation>
    </message>
    <message>
        <source>Open Map From &amp;HTML File...</source>
        <translation>Ouvrir une carte depuis un fichier &amp;HTML...</translation>
    </message>
    <message>
        <source>&amp;Save Map</source>
        <translation>&amp;Enregistrer la carte</translation>
    </message>
    <message>
        <source>Save Map &amp;As...</source>
        <translation>Enregistrer la carte &amp;sous...</translation>
    </message>
    <message>
        <source>C&amp;hange Map Image...</source>
        <translation>&amp;Changer l’image de la carte...</translation>
    </message>
    <message>
        <source>&amp;Close...</source>
        <translation>&amp;Fermer...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>Zoom a&amp;vant</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>&amp;Zoom arrière</translation>
    </message>
    <message>
        <source>&amp;Normal View</source>
        <translation>Taille &amp;normale</translation>
    </message>
    <message>
        <source>&amp;Rulers</source>
        <translation>&amp;Règles</translation>
    </message>
    <message>
        <source>Design Tab</source>
        <translation>Onglet Conception</translation>
    </message>
    <message>
        <source>Preview Tab</source>
        <translation>Onglet Aperçu</translation>
    </message>
    <message>
        <source>Back</source>
        <extracomment>In the Preview page&apos;s browser: the page before</extracomment>
        <translation>Précédent</translation>
    </message>
    <message>
        <source>Forward</source>
        <extracomment>In the Preview page&apos;s browser: the page after</extracomment>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Stop</source>
        <extracomment>In the Preview page&apos;s browser: stop loading</extracomment>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Refresh</source>
        <extracomment>In the Preview page&apos;s browser: load the page again</extracomment>
        <translation>Actualiser</translation>
    </message>
    <message>
        <source>&amp;Rectangle</source>
        <translation>&amp;Rectangle</translation>
    </message>
    <message>
        <source>&amp;Circle</source>
        <translation>&amp;Cercle</translation>
    </message>
    <message>
        <source>&amp;Polygon</source>
        <translation>&amp;Polygone</translation>
    </message>
    <message>
        <source>Selection &amp;Arrow</source>
        <translation>&amp;Flèche de sélection</translation>
    </message>
    <message>
        <source>Cu&amp;t Area</source>
        <translation>Co&amp;uper la zone</translation>
    </message>
    <message>
        <source>&amp;Copy Area</source>
        <translation>&amp;Copier la zone</translation>
    </message>
    <message>
        <source>&amp;Paste Area</source>
        <translation>C&amp;oller la zone</translation>
    </message>
    <message>
        <source>&amp;Delete Area</source>
        <translation>&amp;Supprimer la zone</translation>
    </message>
    <message>
        <source>&amp;Area Properties</source>
        <translation>&amp;Propriétés de la zone</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rétablir</translation>
    </message>
    <message>
        <source>Bring to &amp;Front</source>
        <translation>&amp;Mettre au premier plan</translation>
    </message>
    <message>
        <source>Send to &amp;Back</source>
        <translation>&amp;Envoyer à l’arrière-plan</translation>
    </message>
    <message>
        <source>Insert &amp;Vertex</source>
        <translation>&amp;Insérer un sommet</translation>
    </message>
    <message>
        <source>Delete V&amp;ertex</source>
        <translation>Supprimer le somme&amp;t</translation>
    </message>
    <message>
        <source>Image &amp;Information</source>
        <translation>In&amp;formations sur l’image</translation>
    </message>
    <message>
        <source>&amp;Map Properties</source>
        <translation>Propriétés de la c&amp;arte</translation>
    </message>
    <message>
        <source>&amp;Copy Map to Clipboard...</source>
        <translation>Copier la ca&amp;rte dans le presse-papiers...</translation>
    </message>
    <message>
        <source>Test in &amp;Default Browser...</source>
        <translation>Tester dans le navigateur par &amp;défaut...</translation>
    </message>
    <message>
        <source>Test In &amp;Favorite Browser...</source>
        <translation>Tester dans le navigateur &amp;préféré...</translation>
    </message>
    <message>
        <source>&amp;Options...</source>
        <translation>&amp;Options...</translation>
    </message>
    <message>
        <source>&amp;Help Contents...</source>
        <translation>&amp;Sommaire de l’aide...</translation>
    </message>
    <message>
        <source>&amp;Online Help...</source>
        <translation>&amp;Aide en ligne...</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>À &amp;propos...</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <extracomment>Copies the selected text of the HTML code pane</extracomment>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>Tout &amp;sélectionner</translation>
    </message>
    <message>
        <source>&amp;Trace Region</source>
        <translation>&amp;Tracer une région</translation>
    </message>
</context>
<context>
    <name>THotzoniaPanel</name>
    <message>
        <source>Loading graphic...</source>
        <translation>Chargement de l’image...</translation>
    </message>
    <message>
        <source>Change Picture</source>
        <translation>Changer l’image</translation>
    </message>
    <message>
        <source>Working, Please wait...</source>
        <translation>Traitement en cours, veuillez patienter...</translation>
    </message>
    <message>
        <source>Loading... %1%</source>
        <translation>Chargement... %1&#xa0;%</translation>
    </message>
    <message>
        <source>URL: %1 - MouseOver: %2</source>
        <extracomment>The status bar while the pointer is over an area: its link and mouse-over text</extracomment>
        <translation>URL&#xa0;: %1 - Texte de survol&#xa0;: %2</translation>
    </message>
    <message>
        <source>Moving area...</source>
        <translation>Déplacement de la zone...</translation>
    </message>
    <message>
        <source>Move Area</source>
        <translation>Déplacer la zone</translation>
    </message>
    <message>
        <source>Resizing area...</source>
        <translation>Redimensionnement de la zone...</translation>
    </message>
    <message>
        <source>Resize Area</source>
        <translation>Redimensionner la zone</translation>
    </message>
    <message>
        <source>X: %1  Y: %2</source>
        <translation>X&#xa0;: %1  Y&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>THotzoniaParser</name>
    <message>
        <source>File Not Found:

%1</source>
        <translation>Fichier introuvable&#xa0;:

%1</translation>
    </message>
</context>
<context>
    <name>THotzoniaPropertyPanels</name>
    <message>
        <source>Rectangle</source>
        <translation>Rectangle</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>Cercle</translation>
    </message>
    <message>
        <source>Polygon</source>
        <translation>Polygone</translation>
    </message>
    <message>
        <source>unknown</source>
        <extracomment>The shape of an area of no known kind</extracomment>
        <translation>inconnue</translation>
    </message>
    <message>
        <source>Property Hint</source>
        <translation>Aide sur les propriétés</translation>
    </message>
    <message>
        <source>Areas:</source>
        <translation>Zones&#xa0;:</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>(Optional) This is the name for the area. If specified, each name should be unique.</source>
        <translation>(Facultatif) Le nom de la zone. S’il est indiqué, chaque nom doit être unique.</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>(Required) This is the URL (address) which the user will be sent to when they click the area.</source>
        <translation>(Obligatoire) L’URL (adresse) vers laquelle l’utilisateur est dirigé lorsqu’il clique sur la zone.</translation>
    </message>
    <message>
        <source>Alt Text</source>
        <translation>Texte alternatif</translation>
    </message>
    <message>
        <source>(Optional) This is the tooltip text the browser will display when the mouse hovers over an area.</source>
        <translation>(Facultatif) Le texte de l’infobulle que le navigateur affiche lorsque la souris survole une zone.</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>Cible</translation>
    </message>
    <message>
        <source>(Optional) This is the named frame the URL will be opened in. &quot;_blank&quot; opens in a new browser window.</source>
        <translation>(Facultatif) Le nom du cadre dans lequel l’URL sera ouverte. «&#xa0;_blank&#xa0;» ouvre une nouvelle fenêtre du navigateur.</translation>
    </message>
    <message>
        <source>MouseOver Text</source>
        <translation>Texte de survol</translation>
    </message>
    <message>
        <source>(Optional) This is the status bar text displayed when the mouse moves over an area.</source>
        <translation>(Facultatif) Le texte affiché dans la barre d’état lorsque la souris passe sur une zone.</translation>
    </message>
    <message>
        <source>Shape</source>
        <translation>Forme</translation>
    </message>
    <message>
        <source>(Read-Only) The current type of the selected area.</source>
        <translation>(Lecture seule) La forme actuelle de la zone sélectionnée.</translation>
    </message>
    <message>
        <source>(Required) This is the name for the map which the image will refer to. Each map name on a page should be unique.</source>
        <translation>(Obligatoire) Le nom de la carte à laquelle l’image fera référence. Chaque nom de carte doit être unique dans une page.</translation>
    </message>
    <message>
        <source>Default URL</source>
        <translation>URL par défaut</translation>
    </message>
    <message>
        <source>(Optional) This is the URL (address) which the user will be sent to when they click on a non-area.</source>
        <translation>(Facultatif) L’URL (adresse) vers laquelle l’utilisateur est dirigé lorsqu’il clique en dehors des zones.</translation>
    </message>
    <message>
        <source>Default Target</source>
        <translation>Cible par défaut</translation>
    </message>
    <message>
        <source>(Optional) Default Target for non-area clicks</source>
        <translation>(Facultatif) Cible par défaut des clics en dehors des zones</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>This is the filename of the image for the image map.</source>
        <translation>Le nom du fichier de l’image de la carte cliquable.</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>(Read-Only) This is the type of the currently loaded image.</source>
        <translation>(Lecture seule) Le type de l’image actuellement chargée.</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>(Read-Only) This is the size of the currenly loaded image.</source>
        <translation>(Lecture seule) La taille de l’image actuellement chargée.</translation>
    </message>
    <message>
        <source>Color Depth</source>
        <translation>Profondeur de couleur</translation>
    </message>
    <message>
        <source>(Read-Only) This is the color depth of the currently loaded image.</source>
        <translation>(Lecture seule) La profondeur de couleur de l’image actuellement chargée.</translation>
    </message>
    <message>
        <source>When a property is selected above, a 
description of the property is displayed 
here.</source>
        <translation>Lorsqu’une propriété est sélectionnée ci-dessus, la 
description de la propriété s’affiche 
ici.</translation>
    </message>
    <message>
        <source>[Unnamed Area %1]</source>
        <translation>[Zone sans nom %1]</translation>
    </message>
    <message>
        <source>Property Description</source>
        <translation>Description de la propriété</translation>
    </message>
    <message>
        <source>(No Area Selected)</source>
        <translation>(Aucune zone sélectionnée)</translation>
    </message>
    <message>
        <source>%1 Press ENTER to commit change.</source>
        <extracomment>%1 describes the property</extracomment>
        <translation>%1 Appuyez sur Entrée pour valider la modification.</translation>
    </message>
    <message>
        <source>Edit Area Property</source>
        <translation>Modifier une propriété de la zone</translation>
    </message>
    <message>
        <source>Edit Map Property</source>
        <translation>Modifier une propriété de la carte</translation>
    </message>
    <message>
        <source>Picture Alt Text</source>
        <translation>Texte alternatif de l’image</translation>
    </message>
    <message>
        <source>(Recommended) What the picture shows, for people who cannot see it. Written as the picture&apos;s alt text in the HTML5, Responsive and SVG styles; the classic code has no place for it.</source>
        <translation>(Recommandé) Ce que montre l’image, pour les personnes qui ne peuvent pas la voir. Écrit comme texte alternatif de l’image dans les styles HTML5, Adaptatif et SVG&#xa0;; le code classique n’a pas de place pour lui.</translation>
    </message>
</context>
<context>
    <name>THotzoniaSettings</name>
    <message>
        <source>Cannot open the file &quot;%1&quot;: %2</source>
        <extracomment>%2 says why</extracomment>
        <translation>Impossible d’ouvrir le fichier «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>TMapChoicePanel</name>
    <message>
        <source>The following image maps were found in the HTML file:</source>
        <translation>Les cartes cliquables suivantes ont été trouvées dans le fichier HTML&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Select the image map you wish to modify:</source>
        <translation>&amp;Choisissez la carte cliquable à modifier&#xa0;:</translation>
    </message>
    <message>
        <source>The following images and maps were found, but point to invalid maps or don&apos;t have images that point to the map, so they cannot be used, please verify the HTML.</source>
        <translation>Les images et cartes suivantes ont été trouvées, mais elles renvoient à des cartes non valides ou aucune image ne renvoie à la carte&#xa0;; elles ne peuvent donc pas être utilisées. Veuillez vérifier le code HTML.</translation>
    </message>
</context>
<context>
    <name>TMapCodeStyle</name>
    <message>
        <source>Classic</source>
        <translation>Classique</translation>
    </message>
    <message>
        <source>HTML5</source>
        <translation>HTML5</translation>
    </message>
    <message>
        <source>Responsive</source>
        <translation>Adaptatif</translation>
    </message>
    <message>
        <source>SVG</source>
        <translation>SVG</translation>
    </message>
    <message>
        <source>The markup this program has always written, byte for byte.</source>
        <translation>Le balisage que ce programme a toujours écrit, octet pour octet.</translation>
    </message>
    <message>
        <source>Valid HTML5 for today&apos;s browsers; the areas fit the picture at its own size.</source>
        <translation>Du HTML5 valide pour les navigateurs d’aujourd’hui&#xa0;; les zones correspondent à l’image à sa taille d’origine.</translation>
    </message>
    <message>
        <source>HTML5 whose picture scales with the page, with a small script that keeps the areas on it.</source>
        <translation>Du HTML5 dont l’image s’adapte à la page, avec un petit script qui garde les zones sur l’image.</translation>
    </message>
    <message>
        <source>An SVG picture with a link for each area; it scales with the page without a script.</source>
        <translation>Une image SVG avec un lien pour chaque zone&#xa0;; elle s’adapte à la page sans script.</translation>
    </message>
</context>
<context>
    <name>TMapDocument</name>
    <message>
        <source>Rectangle (%1,%2) (%3,%4)</source>
        <extracomment>The status bar&apos;s description of a rectangle: its corners</extracomment>
        <translation>Rectangle (%1,%2) (%3,%4)</translation>
    </message>
    <message>
        <source>Circle (%1,%2) Radius: %3</source>
        <extracomment>The status bar&apos;s description of a circle: its centre and radius</extracomment>
        <translation>Cercle (%1,%2) Rayon&#xa0;: %3</translation>
    </message>
    <message>
        <source>Polygon with %1 points</source>
        <translation>Polygone de %1 points</translation>
    </message>
    <message>
        <source>Unknown</source>
        <extracomment>The status bar&apos;s description of an area of no known shape</extracomment>
        <translation>Inconnue</translation>
    </message>
    <message>
        <source>No Areas have been created yet.</source>
        <translation>Aucune zone n’a encore été créée.</translation>
    </message>
    <message>
        <source>The SVG style needs the size of the picture, which is not known.</source>
        <translation>Le style SVG a besoin de la taille de l’image, qui n’est pas connue.</translation>
    </message>
</context>
<context>
    <name>TMapPage</name>
    <message>
        <source>File Not Found:

%1</source>
        <translation>Fichier introuvable&#xa0;:

%1</translation>
    </message>
    <message>
        <source>The HTML file could not be read:

%1

%2</source>
        <translation>Le fichier HTML n’a pas pu être lu&#xa0;:

%1

%2</translation>
    </message>
    <message>
        <source>No Image Map was found in the HTML file.

Please verify your HTML file.</source>
        <translation>Aucune carte cliquable n’a été trouvée dans le fichier HTML.

Veuillez vérifier votre fichier HTML.</translation>
    </message>
    <message>
        <source>An Image for that image map was not found

Please verify your HTML file.</source>
        <translation>Aucune image n’a été trouvée pour cette carte cliquable.

Veuillez vérifier votre fichier HTML.</translation>
    </message>
    <message>
        <source>No Image was found in the image map.

Please verify your HTML file.</source>
        <translation>Aucune image n’a été trouvée dans la carte cliquable.

Veuillez vérifier votre fichier HTML.</translation>
    </message>
    <message>
        <source>1 area of the map &quot;%1&quot; was left out: it has too few coordinates to be an area.</source>
        <translation>1 zone de la carte «&#xa0;%1&#xa0;» a été ignorée&#xa0;: elle a trop peu de coordonnées pour former une zone.</translation>
    </message>
    <message>
        <source>%1 areas of the map &quot;%2&quot; were left out: they have too few coordinates to be areas.</source>
        <translation>%1 zones de la carte «&#xa0;%2&#xa0;» ont été ignorées&#xa0;: elles ont trop peu de coordonnées pour former des zones.</translation>
    </message>
    <message>
        <source>The picture of the map &quot;%1&quot; could not be opened.

%2</source>
        <extracomment>%2 says why</extracomment>
        <translation>L’image de la carte «&#xa0;%1&#xa0;» n’a pas pu être ouverte.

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
        <translation>Inconnu</translation>
    </message>
</context>
<context>
    <name>TPictureLoader</name>
    <message>
        <source>The picture &quot;%1&quot; was not found.</source>
        <translation>L’image «&#xa0;%1&#xa0;» est introuvable.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a GIF, JPEG, PNG or Bitmap picture.</source>
        <translation>«&#xa0;%1&#xa0;» n’est pas une image GIF, JPEG, PNG ou Bitmap.</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; could not be read: %2.</source>
        <extracomment>%2 says what is wrong with the file</extracomment>
        <translation>L’image «&#xa0;%1&#xa0;» n’a pas pu être lue&#xa0;: %2.</translation>
    </message>
</context>
<context>
    <name>TPolygonTool</name>
    <message>
        <source>Click point #1.</source>
        <translation>Cliquez sur le point n°&#xa0;1.</translation>
    </message>
    <message>
        <source>Click point #2.</source>
        <translation>Cliquez sur le point n°&#xa0;2.</translation>
    </message>
    <message>
        <source>Click last point.</source>
        <translation>Cliquez sur le dernier point.</translation>
    </message>
    <message>
        <source>Click point #%1.</source>
        <translation>Cliquez sur le point n°&#xa0;%1.</translation>
    </message>
    <message>
        <source>Click point #%1. Dbl-Click to end.</source>
        <translation>Cliquez sur le point n°&#xa0;%1. Double-cliquez pour terminer.</translation>
    </message>
    <message>
        <source>Click on point #1.</source>
        <translation>Cliquez sur le point n°&#xa0;1.</translation>
    </message>
    <message>
        <source>Add Polygon</source>
        <translation>Ajouter un polygone</translation>
    </message>
    <message>
        <source>Not enough points</source>
        <translation>Pas assez de points</translation>
    </message>
    <message>
        <source>A polygon must have 3 points or more...<byte value="xd"/>
<byte value="xd"/>
Polygon creation aborted</source>
        <translation>Un polygone doit avoir au moins 3 points...<byte value="xd"/>
<byte value="xd"/>
Création du polygone abandonnée</translation>
    </message>
</context>
<context>
    <name>TRecoveryFile</name>
    <message>
        <source>the file ends too early</source>
        <translation>le fichier se termine trop tôt</translation>
    </message>
    <message>
        <source>a text is longer than any the program keeps</source>
        <translation>un texte est plus long que tous ceux que le programme conserve</translation>
    </message>
    <message>
        <source>a text is not valid UTF-8</source>
        <translation>un texte n’est pas en UTF-8 valide</translation>
    </message>
    <message>
        <source>a polygon has an impossible number of points</source>
        <translation>un polygone a un nombre de points impossible</translation>
    </message>
    <message>
        <source>an area is of an unknown kind</source>
        <translation>une zone est d’un type inconnu</translation>
    </message>
    <message>
        <source>an area&apos;s text is longer than any the program keeps</source>
        <translation>un texte d’une zone est plus long que tous ceux que le programme conserve</translation>
    </message>
    <message>
        <source>It is not a recovery file.</source>
        <translation>Ce n’est pas un fichier de récupération.</translation>
    </message>
    <message>
        <source>It was written by another version of the program (format %1).</source>
        <translation>Il a été écrit par une autre version du programme (format %1).</translation>
    </message>
    <message>
        <source>the time of the last change is not valid</source>
        <translation>l’heure de la dernière modification n’est pas valide</translation>
    </message>
    <message>
        <source>the zoom is not one the editor shows</source>
        <translation>le zoom n’est pas l’un de ceux que l’éditeur affiche</translation>
    </message>
    <message>
        <source>it names no picture</source>
        <translation>il ne nomme aucune image</translation>
    </message>
    <message>
        <source>the border width is out of range</source>
        <translation>la largeur de la bordure est hors limites</translation>
    </message>
    <message>
        <source>it counts more areas than it can hold</source>
        <translation>il compte plus de zones qu’il ne peut en contenir</translation>
    </message>
    <message>
        <source>an area has no valid shape</source>
        <translation>une zone n’a pas de forme valide</translation>
    </message>
    <message>
        <source>there is data after the last area</source>
        <translation>des données suivent la dernière zone</translation>
    </message>
    <message>
        <source>The recovery file is damaged: %1.</source>
        <extracomment>%1 says what is wrong, as in &quot;the file ends too early&quot;</extracomment>
        <translation>Le fichier de récupération est endommagé&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Cannot write the recovery file &quot;%1&quot;: %2</source>
        <extracomment>%2 says why</extracomment>
        <translation>Impossible d’écrire le fichier de récupération «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
    <message>
        <source>Cannot read the recovery file &quot;%1&quot;: %2</source>
        <translation>Impossible de lire le fichier de récupération «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
    <message>
        <source>The recovery file is damaged: it is larger than any the program writes.</source>
        <translation>Le fichier de récupération est endommagé&#xa0;: il est plus grand que tous ceux que le programme écrit.</translation>
    </message>
</context>
<context>
    <name>TRectangleTool</name>
    <message>
        <source>Click upper left corner of new area ONCE to begin</source>
        <translation>Cliquez UNE FOIS sur le coin supérieur gauche de la nouvelle zone pour commencer</translation>
    </message>
    <message>
        <source>Click bottom right corner</source>
        <translation>Cliquez sur le coin inférieur droit</translation>
    </message>
    <message>
        <source>Add Rectangle</source>
        <translation>Ajouter un rectangle</translation>
    </message>
    <message>
        <source>Click upper left corner</source>
        <translation>Cliquez sur le coin supérieur gauche</translation>
    </message>
</context>
<context>
    <name>TSiteChecker</name>
    <message>
        <source>No such file or folder</source>
        <translation>Fichier ou dossier introuvable</translation>
    </message>
    <message>
        <source>The folder cannot be read</source>
        <translation>Le dossier ne peut pas être lu</translation>
    </message>
    <message>
        <source>map &quot;%1&quot; has the name of the map on line %2; browsers ignore letter case and use the first</source>
        <translation>la carte «&#xa0;%1&#xa0;» porte le nom de la carte de la ligne %2&#xa0;; les navigateurs ignorent la casse et utilisent la première</translation>
    </message>
    <message>
        <source>the image uses the map &quot;%1&quot;, which is not on this page</source>
        <translation>l’image utilise la carte «&#xa0;%1&#xa0;», qui n’est pas sur cette page</translation>
    </message>
    <message>
        <source>the image writes USEMAP in capitals; current HTML writes usemap</source>
        <translation>l’image écrit USEMAP en majuscules&#xa0;; le HTML actuel écrit usemap</translation>
    </message>
    <message>
        <source>the image has a BORDER attribute, which current HTML leaves to style sheets</source>
        <translation>l’image a un attribut BORDER, que le HTML actuel laisse aux feuilles de style</translation>
    </message>
    <message>
        <source>the image that uses the map &quot;%1&quot; names no picture</source>
        <translation>l’image qui utilise la carte «&#xa0;%1&#xa0;» ne nomme aucun fichier d’image</translation>
    </message>
    <message>
        <source>the picture &quot;%1&quot; of the map &quot;%2&quot; is not found</source>
        <translation>l’image «&#xa0;%1&#xa0;» de la carte «&#xa0;%2&#xa0;» est introuvable</translation>
    </message>
    <message>
        <source>map &quot;%1&quot; has no areas</source>
        <translation>la carte «&#xa0;%1&#xa0;» n’a aucune zone</translation>
    </message>
    <message>
        <source>no image uses the map &quot;%1&quot;</source>
        <translation>aucune image n’utilise la carte «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>area %1 of map &quot;%2&quot; has a shape browsers do not know; they read it as a rectangle</source>
        <translation>la zone %1 de la carte «&#xa0;%2&#xa0;» a une forme que les navigateurs ne connaissent pas&#xa0;; ils la lisent comme un rectangle</translation>
    </message>
    <message>
        <source>area %1 of map &quot;%2&quot; sets the status bar text with window.status, which browsers ignore</source>
        <translation>la zone %1 de la carte «&#xa0;%2&#xa0;» définit le texte de la barre d’état avec window.status, que les navigateurs ignorent</translation>
    </message>
    <message>
        <source>area %1 of map &quot;%2&quot; is the default area, so no click reaches the areas after it</source>
        <translation>la zone %1 de la carte «&#xa0;%2&#xa0;» est la zone par défaut, aucun clic n’atteint donc les zones suivantes</translation>
    </message>
</context>
<context>
    <name>TTraceRegionTool</name>
    <message>
        <source>Click a region of the picture to trace it. Tolerance: %1 (Shift+wheel changes it)</source>
        <translation>Cliquez sur une région de l’image pour la tracer. Tolérance&#xa0;: %1 (Maj+molette pour la changer)</translation>
    </message>
    <message>
        <source>This region is too thin to make an area.</source>
        <translation>Cette région est trop fine pour former une zone.</translation>
    </message>
    <message>
        <source>The region reaches every edge of the picture; the tolerance may be too high.

Make an area the size of the picture?</source>
        <translation>La région touche tous les bords de l’image&#xa0;; la tolérance est peut-être trop élevée.

Créer une zone de la taille de toute l’image&#xa0;?</translation>
    </message>
    <message>
        <source>Trace Region</source>
        <translation>Tracer une région</translation>
    </message>
</context>
<context>
    <name>TargetChoices</name>
    <message>
        <source>Page Default (none)</source>
        <translation>Valeur par défaut de la page (aucune)</translation>
    </message>
    <message>
        <source>Same Frame (target=&quot;_self&quot;)</source>
        <extracomment>The frame in the text&apos;s target=&quot;...&quot; stays as it is</extracomment>
        <translation>Même cadre (target=&quot;_self&quot;)</translation>
    </message>
    <message>
        <source>Whole Page (target=&quot;_top&quot;)</source>
        <translation>Page entière (target=&quot;_top&quot;)</translation>
    </message>
    <message>
        <source>New Browser Window (target=&quot;_blank&quot;)</source>
        <translation>Nouvelle fenêtre du navigateur (target=&quot;_blank&quot;)</translation>
    </message>
    <message>
        <source>Parent Frame (target=&quot;_parent&quot;)</source>
        <translation>Cadre parent (target=&quot;_parent&quot;)</translation>
    </message>
</context>
<context>
    <name>TfrmHotzoniaChooseMap</name>
    <message>
        <source>Select Image Map To Edit</source>
        <translation>Choisir la carte cliquable à modifier</translation>
    </message>
    <message>
        <source>%1 - Choose Map</source>
        <translation>%1 - Choisir une carte</translation>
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
        <translation>Aucune zone n’a encore été créée.</translation>
    </message>
    <message>
        <source>Design</source>
        <translation>Conception</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>Area Properties</source>
        <translation>Propriétés de la zone</translation>
    </message>
    <message>
        <source>Map Properties</source>
        <translation>Propriétés de la carte</translation>
    </message>
    <message>
        <source>Image Properties</source>
        <translation>Propriétés de l’image</translation>
    </message>
    <message>
        <source>Property Hint</source>
        <translation>Aide sur les propriétés</translation>
    </message>
    <message>
        <source>1 area without a link</source>
        <translation>1 zone sans lien</translation>
    </message>
    <message>
        <source>%1 areas without a link</source>
        <translation>%1 zones sans lien</translation>
    </message>
    <message>
        <source>%1 without alt text</source>
        <extracomment>Follows &quot;N areas without a link, &quot;</extracomment>
        <translation>%1 sans texte alternatif</translation>
    </message>
    <message>
        <source>1 area without alt text</source>
        <translation>1 zone sans texte alternatif</translation>
    </message>
    <message>
        <source>%1 areas without alt text</source>
        <translation>%1 zones sans texte alternatif</translation>
    </message>
    <message>
        <source>, </source>
        <extracomment>Between the parts of the status bar&apos;s reminder of missing links and alt texts</extracomment>
        <translation>, </translation>
    </message>
    <message>
        <source>no link</source>
        <translation>sans lien</translation>
    </message>
    <message>
        <source>no alt text</source>
        <translation>sans texte alternatif</translation>
    </message>
    <message>
        <source>Area %1: %2</source>
        <translation>Zone %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Area %1 &quot;%2&quot;: %3</source>
        <extracomment>%1 is the area&apos;s number, %2 its name, %3 what it lacks</extracomment>
        <translation>Zone %1 «&#xa0;%2&#xa0;»&#xa0;: %3</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>et %1 de plus</translation>
    </message>
    <message>
        <source>Confirm Deletion</source>
        <translation>Confirmer la suppression</translation>
    </message>
    <message>
        <source>Do you wish to delete the selected area?</source>
        <translation>Voulez-vous supprimer la zone sélectionnée&#xa0;?</translation>
    </message>
    <message>
        <source>About %1</source>
        <extracomment>The About box&apos;s title; %1 is the program&apos;s name</extracomment>
        <translation>À propos de %1</translation>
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
        <translation>Super&#xa0;!</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Recent Files</source>
        <translation>Fichiers &amp;récents</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Affichage</translation>
    </message>
    <message>
        <source>&amp;Shapes</source>
        <translation>Fo&amp;rmes</translation>
    </message>
    <message>
        <source>&amp;Areas</source>
        <translation>&amp;Zones</translation>
    </message>
    <message>
        <source>&amp;Document</source>
        <translation>&amp;Document</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Outils</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Aid&amp;e</translation>
    </message>
    <message>
        <source>Main Toolbar</source>
        <translation>Barre d’outils principale</translation>
    </message>
    <message>
        <source>Recent Files</source>
        <translation>Fichiers récents</translation>
    </message>
    <message>
        <source>Save Items</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Test In Browser</source>
        <translation>Tester dans le navigateur</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <extracomment>%1 names the step, such as &quot;Move Area&quot;</extracomment>
        <translation>Annuler&#xa0;: %1</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rétablir</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <extracomment>%1 names the step, such as &quot;Move Area&quot;</extracomment>
        <translation>Rétablir&#xa0;: %1</translation>
    </message>
    <message>
        <source>Image Files</source>
        <translation>Fichiers image</translation>
    </message>
    <message>
        <source>HTML Files</source>
        <translation>Fichiers HTML</translation>
    </message>
    <message>
        <source>File Not Found:

%1</source>
        <translation>Fichier introuvable&#xa0;:

%1</translation>
    </message>
    <message>
        <source>Save Changes?</source>
        <translation>Enregistrer les modifications&#xa0;?</translation>
    </message>
    <message>
        <source>Do you wish to save this map file?</source>
        <translation>Voulez-vous enregistrer ce fichier de carte&#xa0;?</translation>
    </message>
    <message>
        <source>The page was saved. A different file of the picture&apos;s name already stands beside it, and the page will show that file:

%1</source>
        <translation>La page a été enregistrée. Un autre fichier portant le nom de l’image se trouve déjà à côté d’elle, et c’est ce fichier que la page affichera&#xa0;:

%1</translation>
    </message>
    <message>
        <source>The page was saved, but its picture could not be copied beside it, so the page shows no picture:

%1

%2</source>
        <translation>La page a été enregistrée, mais son image n’a pas pu être copiée à côté d’elle&#xa0;; la page n’affiche donc aucune image&#xa0;:

%1

%2</translation>
    </message>
    <message>
        <source>Unknown File Type</source>
        <translation>Type de fichier inconnu</translation>
    </message>
    <message>
        <source>The new image must be at least as large as the current image.

The current image size is %1 x %2.</source>
        <translation>La nouvelle image doit être au moins aussi grande que l’image actuelle.

L’image actuelle mesure %1 x %2.</translation>
    </message>
    <message>
        <source>The following file does not appear to be a supported file type:

%1</source>
        <translation>Le type du fichier suivant ne semble pas être pris en charge&#xa0;:

%1</translation>
    </message>
    <message>
        <source>No Recent Files</source>
        <translation>Aucun fichier récent</translation>
    </message>
    <message>
        <source>Select an Application</source>
        <translation>Choisir une application</translation>
    </message>
    <message>
        <source>Unable to preview in browser, temp file creation failed.</source>
        <translation>Impossible d’afficher l’aperçu dans le navigateur&#xa0;: la création du fichier temporaire a échoué.</translation>
    </message>
    <message>
        <source>Before copying you must define areas for the image map.</source>
        <translation>Avant de copier, vous devez définir des zones pour la carte cliquable.</translation>
    </message>
    <message>
        <source>Your map has been copied to the clipboard.

You can now paste it into the Quillfern HTML Editor
or any other HTML editor or HTML file.</source>
        <translation>Votre carte a été copiée dans le presse-papiers.

Vous pouvez maintenant la coller dans Quillfern HTML Editor
ou dans tout autre éditeur HTML ou fichier HTML.</translation>
    </message>
    <message>
        <source>%1%</source>
        <extracomment>The zoom factor in the status bar, as in &quot;100%&quot;</extracomment>
        <translation>%1&#xa0;%</translation>
    </message>
    <message>
        <source>Its picture is gone:
%1</source>
        <translation>Son image a disparu&#xa0;:
%1</translation>
    </message>
    <message>
        <source>Restore Unsaved Map</source>
        <translation>Restaurer la carte non enregistrée</translation>
    </message>
    <message>
        <source>%1 was not closed properly. Restore the unsaved map of %2 (changed %3)?</source>
        <extracomment>%1 is the program&apos;s name, %2 the picture&apos;s file name, %3 the time of the last change, as in &quot;14:32&quot;</extracomment>
        <translation>%1 n’a pas été fermé correctement. Restaurer la carte non enregistrée de %2 (modifiée&#xa0;: %3)&#xa0;?</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurer</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Abandonner</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Plus tard</translation>
    </message>
    <message>
        <source>An unsaved map could not be restored.

%1

Its recovery file was kept as:
%2</source>
        <extracomment>%1 says what is wrong, %2 where the file was kept</extracomment>
        <translation>Une carte non enregistrée n’a pas pu être restaurée.

%1

Son fichier de récupération a été conservé sous&#xa0;:
%2</translation>
    </message>
    <message>
        <source>1 other finding</source>
        <extracomment>Follows the reminder of missing links and alt texts, if any</extracomment>
        <translation>1 autre constatation</translation>
    </message>
    <message>
        <source>%1 other findings</source>
        <translation>%1 autres constatations</translation>
    </message>
    <message>
        <source>Copy Map</source>
        <translation>Copier la carte</translation>
    </message>
</context>
<context>
    <name>TfrmHotzoniaOptions</name>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source> Display Colors </source>
        <translation> Couleurs d’affichage </translation>
    </message>
    <message>
        <source>&amp;Default Area Color:</source>
        <translation>Couleur de zone par &amp;défaut&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;MouseOver Area Color:</source>
        <translation>Couleur de zone sur&amp;volée&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Selected Area Color:</source>
        <translation>Couleur de zone &amp;sélectionnée&#xa0;:</translation>
    </message>
    <message>
        <source> Browsers </source>
        <translation> Navigateurs </translation>
    </message>
    <message>
        <source>&amp;Favorite Browser:</source>
        <translation>Navigateur &amp;préféré&#xa0;:</translation>
    </message>
    <message>
        <source>Change...</source>
        <translation>Modifier...</translation>
    </message>
    <message>
        <source> Misc </source>
        <translation> Divers </translation>
    </message>
    <message>
        <source>Show &amp;Warning about Overwriting files when saving a map to HTML</source>
        <translation>Afficher un &amp;avertissement avant d’écraser un fichier lors de l’enregistrement d’une carte en HTML</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Show Wizard each time %1 Starts</source>
        <translation>Afficher l’assistant à chaque démarrage de %1</translation>
    </message>
    <message>
        <source>The file specified for the Favorite Browser could not be found.

Please select an existing file, or clear the Favorite Browser edit box.</source>
        <translation>Le fichier indiqué pour le navigateur préféré est introuvable.

Veuillez choisir un fichier existant ou vider le champ «&#xa0;Navigateur préféré&#xa0;».</translation>
    </message>
    <message>
        <source> Trace Region </source>
        <translation> Tracer une région </translation>
    </message>
    <message>
        <source>&amp;Tolerance (0 to 255):</source>
        <translation>&amp;Tolérance (0 à 255)&#xa0;:</translation>
    </message>
    <message>
        <source>How far a colour may be from the clicked one to belong to the traced region</source>
        <translation>Écart permis entre une couleur et celle du pixel cliqué pour appartenir à la région tracée</translation>
    </message>
    <message>
        <source> Map Code </source>
        <translation> Code de la carte </translation>
    </message>
    <message>
        <source>Code st&amp;yle:</source>
        <translation>St&amp;yle du code&#xa0;:</translation>
    </message>
</context>
<context>
    <name>TfrmHotzoniaOverwriteWarning</name>
    <message>
        <source>File Overwrite Notice</source>
        <translation>Avertissement d’écrasement de fichier</translation>
    </message>
    <message>
        <source>This option will only save the current image map in an empty HTML file. 

The file you have chosen already exists, please be aware that ALL of its contents will be replaced with a new page.

If you do not wish to replace the file you have selected, press cancel now.</source>
        <translation>Cette option enregistre uniquement la carte cliquable actuelle dans un fichier HTML vide. 

Le fichier choisi existe déjà&#xa0;; sachez que TOUT son contenu sera remplacé par une nouvelle page.

Si vous ne souhaitez pas remplacer le fichier sélectionné, cliquez maintenant sur Annuler.</translation>
    </message>
    <message>
        <source>Do not show this warning again</source>
        <translation>Ne plus afficher cet avertissement</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuer</translation>
    </message>
</context>
<context>
    <name>TfrmHotzoniaWizard</name>
    <message>
        <source>Select Map Type</source>
        <translation>Choisir le type de carte</translation>
    </message>
    <message>
        <source>Select File</source>
        <translation>Choisir le fichier</translation>
    </message>
    <message>
        <source>Select Map File</source>
        <translation>Choisir le fichier de carte</translation>
    </message>
    <message>
        <source>Edit Map Properties</source>
        <translation>Modifier les propriétés de la carte</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Hotzonia Wizard</source>
        <translation>Assistant Hotzonia</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Précédent</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>&amp;Select the image file you wish to use for your image map:</source>
        <translation>&amp;Choisissez le fichier image à utiliser pour votre carte cliquable&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Select the HTML file you wish to open an image map from:</source>
        <translation>&amp;Choisissez le fichier HTML dont vous souhaitez ouvrir une carte cliquable&#xa0;:</translation>
    </message>
    <message>
        <source>After selecting a file, click Next to edit the map properties.</source>
        <translation>Après avoir choisi un fichier, cliquez sur Suivant pour modifier les propriétés de la carte.</translation>
    </message>
    <message>
        <source>After selecting a file, click Next. If the HTML File contains multiple maps you will presented with a list to choose from.</source>
        <translation>Après avoir choisi un fichier, cliquez sur Suivant. Si le fichier HTML contient plusieurs cartes, une liste vous sera proposée pour en choisir une.</translation>
    </message>
    <message>
        <source>%1 - %2</source>
        <extracomment>%1 is the program&apos;s name, %2 the step&apos;s title</extracomment>
        <translation>%1 - %2</translation>
    </message>
    <message>
        <source>&amp;Finish</source>
        <translation>&amp;Terminer</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Suivant</translation>
    </message>
    <message>
        <source>A file name for an existing image file is required.

Please select an existing file before continuing.</source>
        <translation>Le nom d’un fichier image existant est requis.

Veuillez choisir un fichier existant avant de continuer.</translation>
    </message>
    <message>
        <source>A file name for an existing HTML file is required.

Please select an existing file before continuing.</source>
        <translation>Le nom d’un fichier HTML existant est requis.

Veuillez choisir un fichier existant avant de continuer.</translation>
    </message>
    <message>
        <source>Please select an image map from the list that you wish to modify.</source>
        <translation>Veuillez choisir dans la liste la carte cliquable que vous souhaitez modifier.</translation>
    </message>
    <message>
        <source>Image Files</source>
        <translation>Fichiers image</translation>
    </message>
    <message>
        <source>HTML Files</source>
        <translation>Fichiers HTML</translation>
    </message>
    <message>
        <source>The following file does not appear to be a supported file type:

%1</source>
        <translation>Le type du fichier suivant ne semble pas être pris en charge&#xa0;:

%1</translation>
    </message>
    <message>
        <source>The Hotzonia Wizard will walk you though creating an image map from an existing image file, or from an image map already in an existing HTML file.</source>
        <translation>L’assistant Hotzonia vous guide dans la création d’une carte cliquable à partir d’un fichier image existant, ou à partir d’une carte cliquable déjà présente dans un fichier HTML existant.</translation>
    </message>
    <message>
        <source>Select the type of action you wish to perform:</source>
        <translation>Choisissez l’action que vous souhaitez effectuer&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Create a New Image Map</source>
        <translation>&amp;Créer une nouvelle carte cliquable</translation>
    </message>
    <message>
        <source>Choose this option if you wish to create a new image map. You will need to have an image in one the following formats: %1</source>
        <translation>Choisissez cette option si vous souhaitez créer une nouvelle carte cliquable. Vous aurez besoin d’une image dans l’un des formats suivants&#xa0;: %1</translation>
    </message>
    <message>
        <source>&amp;Open an Existing Image Map</source>
        <translation>&amp;Ouvrir une carte cliquable existante</translation>
    </message>
    <message>
        <source>If you have already created an image map, choose this option to re-open it. You will then be able to modify it.</source>
        <translation>Si vous avez déjà créé une carte cliquable, choisissez cette option pour la rouvrir. Vous pourrez ensuite la modifier.</translation>
    </message>
    <message>
        <source>Show Wizard each time %1 Starts</source>
        <translation>Afficher l’assistant à chaque démarrage de %1</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Parcourir...</translation>
    </message>
    <message>
        <source>Note:</source>
        <translation>Remarque&#xa0;:</translation>
    </message>
    <message>
        <source>You may also Drag and Drop a file to this step.</source>
        <translation>Vous pouvez aussi glisser-déposer un fichier sur cette étape.</translation>
    </message>
    <message>
        <source>Enter a name for your image map. This name is required to be unique if you use more than one map file in an HTML page. (Not available when opening an existing map file.)</source>
        <translation>Saisissez un nom pour votre carte cliquable. Ce nom doit être unique si vous utilisez plus d’un fichier de carte dans une page HTML. (Non disponible lors de l’ouverture d’un fichier de carte existant.)</translation>
    </message>
    <message>
        <source>Map Name:</source>
        <translation>Nom de la carte&#xa0;:</translation>
    </message>
    <message>
        <source>Enter a default URL. If someone clicks outside a defined area, they will be directed to this URL. (Optional)</source>
        <translation>Saisissez une URL par défaut. Si quelqu’un clique en dehors d’une zone définie, il sera dirigé vers cette URL. (Facultatif)</translation>
    </message>
    <message>
        <source>Default URL:</source>
        <translation>URL par défaut&#xa0;:</translation>
    </message>
    <message>
        <source>Page Default (None)</source>
        <translation>Valeur par défaut de la page (aucune)</translation>
    </message>
    <message>
        <source>Enter the frame to open the clicked area in. This is only required when using frames, and only if you want the clicked area to open a page in a different frame. (Optional)</source>
        <translation>Saisissez le cadre dans lequel ouvrir la zone cliquée. Ce n’est nécessaire que si vous utilisez des cadres, et seulement si vous voulez que la zone cliquée ouvre une page dans un autre cadre. (Facultatif)</translation>
    </message>
    <message>
        <source>Frame:</source>
        <translation>Cadre&#xa0;:</translation>
    </message>
    <message>
        <source>The Image Map Wizard is now finished.</source>
        <translation>L’assistant de carte cliquable a terminé.</translation>
    </message>
    <message>
        <source>You may define areas according to your needs. 

When finished, you can save the file as a new HTML file, or copy the image map (Document-&gt;Copy Image Map menu) to the clipboard and paste it in an existing HTML file.</source>
        <translation>Vous pouvez définir des zones selon vos besoins. 

Une fois terminé, vous pouvez enregistrer le fichier comme nouveau fichier HTML, ou copier la carte cliquable dans le presse-papiers (menu Document-&gt;Copier la carte dans le presse-papiers) et la coller dans un fichier HTML existant.</translation>
    </message>
</context>
</TS>
