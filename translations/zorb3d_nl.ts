<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL">
<context>
    <name>BaseSceneList</name>
    <message>
        <source>Current Base Scene: </source>
        <translation>Huidige basisscène: </translation>
    </message>
    <message>
        <source>Adding Scene File to Base Scene List Failed. &quot;%1&quot; Is Not a File Name. Type a Name without a Folder</source>
        <translation>Toevoegen van scènebestand aan basisscènelijst mislukt. &quot;%1&quot; is geen bestandsnaam. Typ een naam zonder map</translation>
    </message>
    <message>
        <source>Inspecting Scene File</source>
        <translation>Scènebestand controleren</translation>
    </message>
    <message>
        <source>Scene File Does Not Appear to have Support for .o3dtgz File Loading</source>
        <translation>Scènebestand lijkt het laden van .o3dtgz-bestanden niet te ondersteunen</translation>
    </message>
    <message>
        <source>Adding Scene File to Base Scene List Failed.</source>
        <translation>Toevoegen van scènebestand aan basisscènelijst mislukt.</translation>
    </message>
    <message>
        <source>Added Load Function Path</source>
        <translation>Pad voor laadfunctie toegevoegd</translation>
    </message>
    <message>
        <source>Added Reference for LargeGeometry</source>
        <translation>Verwijzing voor LargeGeometry toegevoegd</translation>
    </message>
    <message>
        <source> was Added to Base Scene File List</source>
        <translation> is toegevoegd aan de lijst met basisscènebestanden</translation>
    </message>
    <message>
        <source>Exception Class = %1 Exception message = %2</source>
        <translation>Uitzonderingsklasse = %1 Uitzonderingsbericht = %2</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standaard</translation>
    </message>
    <message>
        <source>Base Scene Not Found. Reverted to Default</source>
        <translation>Basisscène niet gevonden. Teruggezet naar standaard</translation>
    </message>
    <message>
        <source>No Base Scene to Select </source>
        <translation>Geen basisscène om te selecteren </translation>
    </message>
    <message>
        <source>Selected Base Scene: </source>
        <translation>Geselecteerde basisscène: </translation>
    </message>
    <message>
        <source>Nothing Selected in Base Scene List</source>
        <translation>Niets geselecteerd in basisscènelijst</translation>
    </message>
    <message>
        <source>Selected Base Scene: Default</source>
        <translation>Geselecteerde basisscène: Standaard</translation>
    </message>
    <message>
        <source>No Base Scene to Remove </source>
        <translation>Geen basisscène om te verwijderen </translation>
    </message>
    <message>
        <source>Please wait until the base scene has been changed</source>
        <translation>Wacht tot de basisscène is gewijzigd</translation>
    </message>
</context>
<context>
    <name>BaseSceneRewrites</name>
    <message>
        <source>Adding Load Path Failed</source>
        <translation>Toevoegen van laadpad mislukt</translation>
    </message>
    <message>
        <source>Adding LargeGeometry Reference Failed</source>
        <translation>Toevoegen van LargeGeometry-verwijzing mislukt</translation>
    </message>
</context>
<context>
    <name>BrowserLaunch</name>
    <message>
        <source>Loading Scene into %1 Failed</source>
        <translation>Laden van de scène in %1 mislukt</translation>
    </message>
</context>
<context>
    <name>ColladaWriter</name>
    <message>
        <source>Preparing Data for Conversion</source>
        <translation>Gegevens voorbereiden voor conversie</translation>
    </message>
</context>
<context>
    <name>CommandRunner</name>
    <message>
        <source> terminated abnormally</source>
        <translation> is abnormaal beëindigd</translation>
    </message>
</context>
<context>
    <name>ConverterDescriptions</name>
    <message>
        <source>No Conditions</source>
        <translation>Geen Condities</translation>
    </message>
    <message>
        <source>Stops Converter from Conditioning Shaders</source>
        <translation>Voorkomt dat de converter shaders conditioneert</translation>
    </message>
    <message>
        <source>JSON Only</source>
        <translation>Alleen JSON</translation>
    </message>
    <message>
        <source>Produces JSON File Only, No TGZ File</source>
        <translation>Maakt alleen een JSON-bestand, geen TGZ-bestand</translation>
    </message>
    <message>
        <source>Pretty Print</source>
        <translation>Leesbare Opmaak</translation>
    </message>
    <message>
        <source>Format JSON File for Readability</source>
        <translation>JSON-bestand leesbaar opmaken</translation>
    </message>
    <message>
        <source>Keep Materials</source>
        <translation>Materialen Behouden</translation>
    </message>
    <message>
        <source>Does Not set Materials to Constant for Mesh with No Normals</source>
        <translation>Zet materialen niet op constant voor meshes zonder normalen</translation>
    </message>
    <message>
        <source>Keep Filters</source>
        <translation>Filters Behouden</translation>
    </message>
    <message>
        <source>Does Not Force Texture Samples to use Tri-Linear Filtering</source>
        <translation>Dwingt geen trilineaire filtering af voor texturesamples</translation>
    </message>
    <message>
        <source>No Binary</source>
        <translation>Niet Binair</translation>
    </message>
    <message>
        <source>Use JSON for Buffers, Skins, Curves Instead of Binary</source>
        <translation>JSON gebruiken voor buffers, skins en curves in plaats van binair</translation>
    </message>
    <message>
        <source>No Base Scene</source>
        <translation>Geen Basisscène</translation>
    </message>
    <message>
        <source>Does Not Produce a Base Scene after 3D Model Import and Conversion</source>
        <translation>Maakt geen basisscène na import en conversie van het 3D-model</translation>
    </message>
    <message>
        <source>Auto Export o3dtgz</source>
        <translation>Auto-export o3dtgz</translation>
    </message>
    <message>
        <source>Direct Export of o3dtgz File to same Path of Imported 3D Model</source>
        <translation>Exporteert het o3dtgz-bestand direct naar het pad van het geïmporteerde 3D-model</translation>
    </message>
    <message>
        <source>Reverse Triangles</source>
        <translation>Driehoeken Omkeren</translation>
    </message>
    <message>
        <source>Reverses all Triangles for Wrongly Faced Model Surfaces</source>
        <translation>Keert alle driehoeken om bij verkeerd georiënteerde modeloppervlakken</translation>
    </message>
    <message>
        <source>Normalize Data</source>
        <translation>Gegevens Normaliseren</translation>
    </message>
    <message>
        <source>Normalizes Vertices and Sets Model Around XYZ Origin (STL, PLY and OBJ Only)</source>
        <translation>Normaliseert vertices en centreert het model rond de XYZ-oorsprong (alleen STL, PLY en OBJ)</translation>
    </message>
    <message>
        <source>Up Axis</source>
        <translation>Opwaartse As</translation>
    </message>
    <message>
        <source>Sets Either X, Y or Z as Up Axis for Model</source>
        <translation>Stelt X, Y of Z in als opwaartse as van het model</translation>
    </message>
    <message>
        <source>Model Color</source>
        <translation>Modelkleur</translation>
    </message>
    <message>
        <source>Set Default Color for Imported Models (STL and PLY Only)</source>
        <translation>Standaardkleur instellen voor geïmporteerde modellen (alleen STL en PLY)</translation>
    </message>
    <message>
        <source>Set Paths</source>
        <translation>Paden Instellen</translation>
    </message>
    <message>
        <source>Path to Remove from URIs of External Files and for Finding Textures and External Files</source>
        <translation>Pad dat uit de URI&apos;s van externe bestanden wordt verwijderd en waarin textures en externe bestanden worden gezocht</translation>
    </message>
    <message>
        <source>Default Settings</source>
        <translation>Standaardinstellingen</translation>
    </message>
    <message>
        <source>Sets All to Default Settings</source>
        <translation>Zet alles terug naar de standaardinstellingen</translation>
    </message>
</context>
<context>
    <name>ConverterOptions</name>
    <message>
        <source>ZORB 3D Green</source>
        <translation>ZORB 3D Groen</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blauw</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rood</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Grijs</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Geel</translation>
    </message>
    <message>
        <source>Fuchsia</source>
        <translation>Fuchsia</translation>
    </message>
    <message>
        <source>Up Axis:No Change</source>
        <translation>Opwaartse As:Ongewijzigd</translation>
    </message>
    <message>
        <source>X-Axis</source>
        <translation>X-as</translation>
    </message>
    <message>
        <source>Y-Axis</source>
        <translation>Y-as</translation>
    </message>
    <message>
        <source>Z-Axis</source>
        <translation>Z-as</translation>
    </message>
    <message>
        <source>No Conditions</source>
        <translation>Geen Condities</translation>
    </message>
    <message>
        <source>JSON Only</source>
        <translation>Alleen JSON</translation>
    </message>
    <message>
        <source>Pretty Print</source>
        <translation>Leesbare Opmaak</translation>
    </message>
    <message>
        <source>Keep Materials</source>
        <translation>Materialen Behouden</translation>
    </message>
    <message>
        <source>Keep Filters</source>
        <translation>Filters Behouden</translation>
    </message>
    <message>
        <source>No Binary</source>
        <translation>Niet Binair</translation>
    </message>
</context>
<context>
    <name>DocumentStream</name>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Kan %1 niet schrijven: %2</translation>
    </message>
</context>
<context>
    <name>FileCopy</name>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Kan %1 niet schrijven: %2</translation>
    </message>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>Kan %1 niet lezen: %2</translation>
    </message>
</context>
<context>
    <name>ImportPipeline</name>
    <message>
        <source>Packaging Data. Please Stand By... </source>
        <translation>Gegevens worden verpakt. Even geduld... </translation>
    </message>
    <message>
        <source>Another command is still running</source>
        <translation>Er wordt nog een andere opdracht uitgevoerd</translation>
    </message>
    <message>
        <source>ZORB 3D BETA Release</source>
        <translation>ZORB 3D BETA Release</translation>
    </message>
    <message>
        <source>Import Failed</source>
        <translation>Importeren mislukt</translation>
    </message>
    <message>
        <source>Please wait until the import has finished</source>
        <translation>Wacht tot het importeren is voltooid</translation>
    </message>
    <message>
        <source>Importing Data </source>
        <translation>Gegevens importeren </translation>
    </message>
    <message>
        <source>Inspecting Data... </source>
        <translation>Gegevens controleren... </translation>
    </message>
    <message>
        <source>Data Imported</source>
        <translation>Gegevens geïmporteerd</translation>
    </message>
    <message>
        <source>OBJ File Import Still Under Development. Partial Support Only</source>
        <translation>Import van OBJ-bestanden nog in ontwikkeling. Slechts gedeeltelijke ondersteuning</translation>
    </message>
    <message>
        <source>GSD Import Not yet Implemented</source>
        <translation>GSD-import nog niet geïmplementeerd</translation>
    </message>
    <message>
        <source>GSX Import Not yet Implemented</source>
        <translation>GSX-import nog niet geïmplementeerd</translation>
    </message>
    <message>
        <source>Data Succesfully Converted</source>
        <translation>Gegevens succesvol geconverteerd</translation>
    </message>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>Kan %1 niet lezen: %2</translation>
    </message>
</context>
<context>
    <name>IndexList</name>
    <message>
        <source>the index %1 is not a whole number</source>
        <translation>de index %1 is geen geheel getal</translation>
    </message>
    <message>
        <source>the index %1 addresses no %2 (the file holds %3, counted from %4)</source>
        <translation>de index %1 verwijst niet naar een bestaande %2 (het bestand bevat er %3, geteld vanaf %4)</translation>
    </message>
    <message>
        <source>vertex</source>
        <translation>vertex</translation>
    </message>
    <message>
        <source>texture coordinate</source>
        <translation>texturecoördinaat</translation>
    </message>
</context>
<context>
    <name>InfoTexts</name>
    <message>
        <source>Minification</source>
        <translation>Minificatie</translation>
    </message>
    <message>
        <source>Minification reduces file size resulting in faster downloads.&lt;br&gt;The process omits source comments and collapses the source&lt;br&gt;format. This also makes harder to read which makes it harder&lt;br&gt;for others to debug and use your source.&lt;br&gt;&lt;br&gt;Only .js and .html type files selected from the list will be&lt;br&gt;minified.&lt;br&gt;&lt;br&gt;&lt;b&gt;Note: Minification does not work for all files. Make sure&lt;/b&gt;&lt;br&gt;&lt;b&gt;to test minified files before project deployment.&lt;/b&gt;</source>
        <translation>Minificatie verkleint bestanden, zodat ze sneller worden gedownload.&lt;br&gt;Het proces laat opmerkingen in de broncode weg en comprimeert de&lt;br&gt;opmaak ervan. Daardoor is de code ook moeilijker te lezen, zodat&lt;br&gt;anderen uw code moeilijker kunnen debuggen en gebruiken.&lt;br&gt;&lt;br&gt;Alleen .js- en .html-bestanden die in de lijst zijn geselecteerd, worden&lt;br&gt;geminificeerd.&lt;br&gt;&lt;br&gt;&lt;b&gt;Let op: minificatie werkt niet voor alle bestanden. Test&lt;/b&gt;&lt;br&gt;&lt;b&gt;geminificeerde bestanden voordat u het project publiceert.&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Select Web Browsers</source>
        <translation>Webbrowsers Selecteren</translation>
    </message>
    <message>
        <source>Select web browsers to be used to test your scenes in.&lt;br&gt;Use the Auto Locate button to find web browsers on&lt;br&gt;your PC.&lt;br&gt;&lt;br&gt;Alternatively you can locate the .exe file for a web&lt;br&gt;browser on your system from the Files Folders Directory&lt;br&gt;Tree. Drag and drop the exe to the web browser file list.</source>
        <translation>Selecteer de webbrowsers waarin u uw scènes wilt testen.&lt;br&gt;Gebruik de knop voor automatisch zoeken om webbrowsers op&lt;br&gt;uw pc te vinden.&lt;br&gt;&lt;br&gt;U kunt ook het .exe-bestand van een webbrowser op uw&lt;br&gt;systeem opzoeken in de mapstructuur van Bestanden en&lt;br&gt;Mappen. Sleep het exe-bestand naar de lijst met webbrowsers.</translation>
    </message>
    <message>
        <source>Assets Folder</source>
        <translation>Map Assets</translation>
    </message>
    <message>
        <source>The Assets folder includes assets for all projects.&lt;br&gt;It includes files such as .o3dtgz and texture file(s).&lt;br&gt;&lt;br&gt;You can add files by Dragging and Dropping them from&lt;br&gt;Files Folders Directory Tree to the Assets Folder List.&lt;br&gt;&lt;br&gt;&lt;b&gt;When deleting or removing files from the list&lt;/b&gt;&lt;br&gt;&lt;b&gt;make sure that these are no longer in use for&lt;/b&gt;&lt;br&gt;&lt;b&gt;any of your projects.&lt;/b&gt;</source>
        <translation>De map Assets bevat assets voor alle projecten.&lt;br&gt;Hierin staan bestanden zoals .o3dtgz- en texturebestanden.&lt;br&gt;&lt;br&gt;U kunt bestanden toevoegen door ze vanuit de mapstructuur&lt;br&gt;van Bestanden en Mappen naar de lijst van de map Assets te slepen.&lt;br&gt;&lt;br&gt;&lt;b&gt;Controleer bij het verwijderen van bestanden uit de lijst&lt;/b&gt;&lt;br&gt;&lt;b&gt;of deze niet meer worden gebruikt in&lt;/b&gt;&lt;br&gt;&lt;b&gt;een van uw projecten.&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Shaders Folder</source>
        <translation>Map Shaders</translation>
    </message>
    <message>
        <source>The Shader folder includes shaders for all projects.&lt;br&gt;&lt;br&gt;You can add files by Dragging and Dropping them from&lt;br&gt;Files Folders Directory Tree to the Shaders Folder List.&lt;br&gt;&lt;br&gt;&lt;b&gt;When deleting or removing files from the list&lt;/b&gt;&lt;br&gt;&lt;b&gt;make sure that these are no longer in use for&lt;/b&gt;&lt;br&gt;&lt;b&gt;any of your projects.&lt;/b&gt;</source>
        <translation>De map Shaders bevat shaders voor alle projecten.&lt;br&gt;&lt;br&gt;U kunt bestanden toevoegen door ze vanuit de mapstructuur&lt;br&gt;van Bestanden en Mappen naar de lijst van de map Shaders te slepen.&lt;br&gt;&lt;br&gt;&lt;b&gt;Controleer bij het verwijderen van bestanden uit de lijst&lt;/b&gt;&lt;br&gt;&lt;b&gt;of deze niet meer worden gebruikt in&lt;/b&gt;&lt;br&gt;&lt;b&gt;een van uw projecten.&lt;/b&gt;</translation>
    </message>
    <message>
        <source>o3djs Folder</source>
        <translation>Map o3djs</translation>
    </message>
    <message>
        <source>The o3djs folder includes all O3D o3djs files.&lt;br&gt;&lt;br&gt;You can add files by Dragging and Dropping them from&lt;br&gt;Files Folders Directory Tree to the o3djs Folder List.&lt;br&gt;&lt;br&gt;&lt;b&gt;It is recommended not to delete any of these files.&lt;/b&gt;&lt;br&gt;&lt;br&gt;Right click on any of the .js files to open in your preferred&lt;br&gt;text editor.</source>
        <translation>De map o3djs bevat alle o3djs-bestanden van O3D.&lt;br&gt;&lt;br&gt;U kunt bestanden toevoegen door ze vanuit de mapstructuur&lt;br&gt;van Bestanden en Mappen naar de lijst van de map o3djs te slepen.&lt;br&gt;&lt;br&gt;&lt;b&gt;Het wordt aanbevolen geen van deze bestanden te verwijderen.&lt;/b&gt;&lt;br&gt;&lt;br&gt;Klik met de rechtermuisknop op een .js-bestand om het te openen&lt;br&gt;in uw favoriete teksteditor.</translation>
    </message>
    <message>
        <source>More Information</source>
        <translation>Meer Informatie</translation>
    </message>
</context>
<context>
    <name>JavaScriptLibraryList</name>
    <message>
        <source>Could Not Load AutoCompletion List</source>
        <translation>Kan lijst voor automatisch aanvullen niet laden</translation>
    </message>
</context>
<context>
    <name>MaterialLibrary</name>
    <message>
        <source>the line has fewer than %1 values</source>
        <translation>de regel bevat minder dan %1 waarden</translation>
    </message>
    <message>
        <source>mapKa: %1 Converted to JPEG</source>
        <translation>mapKa: %1 geconverteerd naar JPEG</translation>
    </message>
    <message>
        <source>Ambient Texture Size Larger than 2K. Reduce Texture Size</source>
        <translation>Ambient-texture groter dan 2K. Verklein de texture</translation>
    </message>
    <message>
        <source>mapKd: %1 Converted to JPEG</source>
        <translation>mapKd: %1 geconverteerd naar JPEG</translation>
    </message>
    <message>
        <source>Diffuse Texture Size Larger than 2K. Reduce Texture Size</source>
        <translation>Diffuse texture groter dan 2K. Verklein de texture</translation>
    </message>
    <message>
        <source>mapKs: %1 Converted to JPEG</source>
        <translation>mapKs: %1 geconverteerd naar JPEG</translation>
    </message>
    <message>
        <source>Specular Texture Size Larger than 2K. Reduce Texture Size</source>
        <translation>Specular-texture groter dan 2K. Verklein de texture</translation>
    </message>
    <message>
        <source>Material File (.mtl) Not Found</source>
        <translation>Materiaalbestand (.mtl) niet gevonden</translation>
    </message>
    <message>
        <source>Material File (.mtl) Found</source>
        <translation>Materiaalbestand (.mtl) gevonden</translation>
    </message>
    <message>
        <source>the material has no name</source>
        <translation>het materiaal heeft geen naam</translation>
    </message>
    <message>
        <source>Texture Skipped, Outside the Model&apos;s Folders: %1</source>
        <translation>Texture overgeslagen, buiten de mappen van het model: %1</translation>
    </message>
</context>
<context>
    <name>MeshBuffers</name>
    <message>
        <source>File Elements Exceed Maximum Permitted O3D Converter Elements</source>
        <translation>Aantal elementen in bestand overschrijdt het maximum van de O3D-converter</translation>
    </message>
    <message>
        <source>the model holds no triangles</source>
        <translation>het model bevat geen driehoeken</translation>
    </message>
    <message>
        <source>the coordinate %1 is not a number</source>
        <translation>de coördinaat %1 is geen getal</translation>
    </message>
    <message>
        <source>Normalizing Vertices and Centering Data Around Origin</source>
        <translation>Vertices normaliseren en gegevens rond de oorsprong centreren</translation>
    </message>
    <message>
        <source>the model holds no vertices to normalize</source>
        <translation>het model bevat geen vertices om te normaliseren</translation>
    </message>
    <message>
        <source>every coordinate is 0, so the model cannot be normalized</source>
        <translation>alle coördinaten zijn 0, dus het model kan niet worden genormaliseerd</translation>
    </message>
    <message>
        <source>the coordinates are too large to be normalized</source>
        <translation>de coördinaten zijn te groot om te normaliseren</translation>
    </message>
    <message>
        <source>the coordinates are too large to compute normals</source>
        <translation>de coördinaten zijn te groot om normalen te berekenen</translation>
    </message>
    <message>
        <source>Added Normals to Vertex Data</source>
        <translation>Normalen toegevoegd aan vertexgegevens</translation>
    </message>
</context>
<context>
    <name>Minify</name>
    <message>
        <source>Minifying Data File </source>
        <translation>Minificeren van gegevensbestand </translation>
    </message>
    <message>
        <source>File </source>
        <translation>Bestand </translation>
    </message>
    <message>
        <source>Minification Succesful</source>
        <translation>Minificatie geslaagd</translation>
    </message>
    <message>
        <source>Minification Failed: </source>
        <translation>Minificatie mislukt: </translation>
    </message>
    <message>
        <source>Please wait until the files have been minified</source>
        <translation>Wacht tot de bestanden zijn geminificeerd</translation>
    </message>
    <message>
        <source>Nothing to Minify</source>
        <translation>Niets te minificeren</translation>
    </message>
    <message>
        <source>Nothing Selected</source>
        <translation>Niets geselecteerd</translation>
    </message>
    <message>
        <source>No .js Nor .html Files Selected for Minification</source>
        <translation>Geen .js- of .html-bestanden geselecteerd voor minificatie</translation>
    </message>
    <message>
        <source>Please wait until the files have been restored</source>
        <translation>Wacht tot de bestanden zijn hersteld</translation>
    </message>
    <message>
        <source>Nothing to Restore</source>
        <translation>Niets te herstellen</translation>
    </message>
    <message>
        <source>Could Not Restore: </source>
        <translation>Kan niet herstellen: </translation>
    </message>
    <message>
        <source> Files Restored</source>
        <translation> bestanden hersteld</translation>
    </message>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>Kan %1 niet lezen: %2</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Kan %1 niet schrijven: %2</translation>
    </message>
</context>
<context>
    <name>ModelFormats</name>
    <message>
        <source>Only ASCII Type STL Files Currently Supported</source>
        <translation>Momenteel worden alleen ASCII-STL-bestanden ondersteund</translation>
    </message>
    <message>
        <source>Only ASCII Type PLY Files Currently Supported</source>
        <translation>Momenteel worden alleen ASCII-PLY-bestanden ondersteund</translation>
    </message>
</context>
<context>
    <name>ModelText</name>
    <message>
        <source>%1, line %2: %3</source>
        <translation>%1, regel %2: %3</translation>
    </message>
</context>
<context>
    <name>ObjReport</name>
    <message>
        <source>mtl File Name: %1</source>
        <translation>mtl-bestandsnaam: %1</translation>
    </message>
    <message>
        <source>mtl %1 Name: %2</source>
        <translation>Naam van mtl %1: %2</translation>
    </message>
    <message>
        <source>mtl Name : Not Specified or Not Found</source>
        <translation>mtl-naam : niet opgegeven of niet gevonden</translation>
    </message>
    <message>
        <source>Material File(s) (.mtl) Not Specified or Not Found. Will Use Default Colors</source>
        <translation>Materiaalbestand(en) (.mtl) niet opgegeven of niet gevonden. Standaardkleuren worden gebruikt</translation>
    </message>
    <message>
        <source>Object Name: %1</source>
        <translation>Objectnaam: %1</translation>
    </message>
    <message>
        <source>Object Name(s) Not Specified or Not Found</source>
        <translation>Objectnaam of -namen niet opgegeven of niet gevonden</translation>
    </message>
    <message>
        <source>Amount of Objects: %1</source>
        <translation>Aantal objecten: %1</translation>
    </message>
    <message>
        <source>Only Single Objects Currently Supported</source>
        <translation>Momenteel worden alleen enkelvoudige objecten ondersteund</translation>
    </message>
    <message>
        <source>Object %1 Name: %2</source>
        <translation>Naam van object %1: %2</translation>
    </message>
    <message>
        <source>Group Name: %1</source>
        <translation>Groepsnaam: %1</translation>
    </message>
    <message>
        <source>Group Name(s) Not Specified or Not Found</source>
        <translation>Groepsnaam of -namen niet opgegeven of niet gevonden</translation>
    </message>
    <message>
        <source>Amount of Groups: %1</source>
        <translation>Aantal groepen: %1</translation>
    </message>
    <message>
        <source>Only Single Group Currently Supported</source>
        <translation>Momenteel wordt slechts één groep ondersteund</translation>
    </message>
    <message>
        <source>Group %1 Name: %2</source>
        <translation>Naam van groep %1: %2</translation>
    </message>
    <message>
        <source>Vertices: %1</source>
        <translation>Vertices: %1</translation>
    </message>
    <message>
        <source>Normals: %1</source>
        <translation>Normalen: %1</translation>
    </message>
    <message>
        <source>Normals Not Included in File</source>
        <translation>Normalen niet opgenomen in bestand</translation>
    </message>
    <message>
        <source>TextureCords: %1</source>
        <translation>Texturecoördinaten: %1</translation>
    </message>
    <message>
        <source>Texture Coordinates Not Included in File</source>
        <translation>Texturecoördinaten niet opgenomen in bestand</translation>
    </message>
    <message>
        <source>Indices: %1</source>
        <translation>Indices: %1</translation>
    </message>
    <message>
        <source>Indices Not Included in File</source>
        <translation>Indices niet opgenomen in bestand</translation>
    </message>
</context>
<context>
    <name>PackageCheck</name>
    <message>
        <source>Not a Scene Package: %1</source>
        <translation>Geen Scènepakket: %1</translation>
    </message>
    <message>
        <source>the package scene is damaged: %1</source>
        <translation>de scène van het pakket is beschadigd: %1</translation>
    </message>
    <message>
        <source>the package is not a valid gzip archive</source>
        <translation>het pakket is geen geldig gzip-archief</translation>
    </message>
    <message>
        <source>Cannot check %1: it unpacks to more than %2 MiB</source>
        <translation>Kan %1 niet controleren: uitgepakt is het groter dan %2 MiB</translation>
    </message>
    <message>
        <source>the package archive is damaged</source>
        <translation>het archief van het pakket is beschadigd</translation>
    </message>
    <message>
        <source>the package archive is cut short</source>
        <translation>het archief van het pakket is afgebroken</translation>
    </message>
    <message>
        <source>%1 is not %2 numbers</source>
        <translation>%1 is geen reeks van %2 getallen</translation>
    </message>
    <message>
        <source>%1 is not a number</source>
        <translation>%1 is geen getal</translation>
    </message>
    <message>
        <source>accessor</source>
        <translation>accessor</translation>
    </message>
    <message>
        <source>buffer view</source>
        <translation>bufferweergave</translation>
    </message>
    <message>
        <source>material</source>
        <translation>materiaal</translation>
    </message>
    <message>
        <source>texture</source>
        <translation>textuur</translation>
    </message>
    <message>
        <source>sampler</source>
        <translation>sampler</translation>
    </message>
    <message>
        <source>image</source>
        <translation>afbeelding</translation>
    </message>
    <message>
        <source>node</source>
        <translation>knoop</translation>
    </message>
    <message>
        <source>scene</source>
        <translation>scène</translation>
    </message>
    <message>
        <source>buffer</source>
        <translation>buffer</translation>
    </message>
    <message>
        <source>mesh</source>
        <translation>mesh</translation>
    </message>
    <message>
        <source>%1 %2 is missing</source>
        <translation>%1 %2 ontbreekt</translation>
    </message>
    <message>
        <source>buffer %1</source>
        <translation>buffer %1</translation>
    </message>
    <message>
        <source>%1 is not an object</source>
        <translation>%1 is geen object</translation>
    </message>
    <message>
        <source>image %1</source>
        <translation>afbeelding %1</translation>
    </message>
    <message>
        <source>mesh %1 has no primitives</source>
        <translation>mesh %1 heeft geen primitieven</translation>
    </message>
    <message>
        <source>mesh %1 primitive %2</source>
        <translation>mesh %1 primitief %2</translation>
    </message>
    <message>
        <source>the scene nodes</source>
        <translation>de knopen van de scène</translation>
    </message>
    <message>
        <source>it holds no geometry</source>
        <translation>ze bevat geen geometrie</translation>
    </message>
    <message>
        <source>%1 is not a list</source>
        <translation>%1 is geen lijst</translation>
    </message>
    <message>
        <source>%1 names no file</source>
        <translation>%1 noemt geen bestand</translation>
    </message>
    <message>
        <source>unsupported data URI</source>
        <translation>niet-ondersteunde data-URI</translation>
    </message>
    <message>
        <source>a data URI does not hold base64 text</source>
        <translation>een data-URI bevat geen base64-tekst</translation>
    </message>
    <message>
        <source>%1 names a file badly: %2</source>
        <translation>%1 noemt een bestand onjuist: %2</translation>
    </message>
    <message>
        <source>missing file %1</source>
        <translation>ontbrekend bestand %1</translation>
    </message>
    <message>
        <source>accessor %1 has an unknown type</source>
        <translation>accessor %1 heeft een onbekend type</translation>
    </message>
    <message>
        <source>%1 cannot be %2 of type %3</source>
        <translation>%1 kan geen %2 van type %3 zijn</translation>
    </message>
    <message>
        <source>accessor %1 has no valid count</source>
        <translation>accessor %1 heeft geen geldig aantal</translation>
    </message>
    <message>
        <source>accessor %1 is too large</source>
        <translation>accessor %1 is te groot</translation>
    </message>
    <message>
        <source>buffer view %1 has bad offsets</source>
        <translation>bufferweergave %1 heeft ongeldige offsets</translation>
    </message>
    <message>
        <source>buffer view %1 is beyond its buffer</source>
        <translation>bufferweergave %1 valt buiten zijn buffer</translation>
    </message>
    <message>
        <source>accessor %1 is beyond its buffer</source>
        <translation>accessor %1 valt buiten zijn buffer</translation>
    </message>
    <message>
        <source>%1 has %2 %3 values for %4 vertices</source>
        <translation>%1 heeft %2 %3-waarden voor %4 vertices</translation>
    </message>
    <message>
        <source>material %1</source>
        <translation>materiaal %1</translation>
    </message>
    <message>
        <source>%1 has bad colours</source>
        <translation>%1 heeft ongeldige kleuren</translation>
    </message>
    <message>
        <source>%1 roughness</source>
        <translation>ruwheid van %1</translation>
    </message>
    <message>
        <source>%1 colour</source>
        <translation>kleur van %1</translation>
    </message>
    <message>
        <source>%1 emission</source>
        <translation>emissie van %1</translation>
    </message>
    <message>
        <source>%1 has a bad texture</source>
        <translation>%1 heeft een ongeldige textuur</translation>
    </message>
    <message>
        <source>%1 has a bad texture coordinate set</source>
        <translation>%1 heeft een ongeldige set texturecoördinaten</translation>
    </message>
    <message>
        <source>%1 has an unknown mode</source>
        <translation>%1 heeft een onbekende modus</translation>
    </message>
    <message>
        <source>%1 has bad attributes</source>
        <translation>%1 heeft ongeldige attributen</translation>
    </message>
    <message>
        <source>%1 positions</source>
        <translation>posities van %1</translation>
    </message>
    <message>
        <source>%1 has a position that is not a finite number</source>
        <translation>%1 heeft een positie die geen eindig getal is</translation>
    </message>
    <message>
        <source>%1 indices</source>
        <translation>indices van %1</translation>
    </message>
    <message>
        <source>an index beyond its vertices</source>
        <translation>een index buiten de vertices</translation>
    </message>
    <message>
        <source>%1 matrix</source>
        <translation>matrix van %1</translation>
    </message>
    <message>
        <source>%1 translation</source>
        <translation>verschuiving van %1</translation>
    </message>
    <message>
        <source>%1 rotation</source>
        <translation>rotatie van %1</translation>
    </message>
    <message>
        <source>%1 scale</source>
        <translation>schaal van %1</translation>
    </message>
    <message>
        <source>bad node hierarchy</source>
        <translation>ongeldige knoophiërarchie</translation>
    </message>
    <message>
        <source>node %1</source>
        <translation>knoop %1</translation>
    </message>
    <message>
        <source>node %1 places its mesh at no finite position</source>
        <translation>knoop %1 plaatst zijn mesh niet op een eindige positie</translation>
    </message>
    <message>
        <source>node %1 children</source>
        <translation>kinderen van knoop %1</translation>
    </message>
    <message>
        <source>no scene.gltf</source>
        <translation>geen scene.gltf</translation>
    </message>
    <message>
        <source>Cannot check %1: its scene is nested more than %2 levels deep</source>
        <translation>Kan %1 niet controleren: de scène is meer dan %2 niveaus diep genest</translation>
    </message>
    <message>
        <source>Cannot check %1: its scene holds more than %2 values</source>
        <translation>Kan %1 niet controleren: de scène bevat meer dan %2 waarden</translation>
    </message>
    <message>
        <source>the package scene is not valid JSON</source>
        <translation>de scène van het pakket is geen geldige JSON</translation>
    </message>
    <message>
        <source>the package scene is not glTF 2.0</source>
        <translation>de scène van het pakket is geen glTF 2.0</translation>
    </message>
    <message>
        <source>the file is not a scene package</source>
        <translation>het bestand is geen scènepakket</translation>
    </message>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>Kan %1 niet lezen: %2</translation>
    </message>
    <message>
        <source>The package %1 does not exist</source>
        <translation>Het pakket %1 bestaat niet</translation>
    </message>
    <message>
        <source>The package %1 is a folder</source>
        <translation>Het pakket %1 is een map</translation>
    </message>
    <message>
        <source>The package %1 is not a file</source>
        <translation>Het pakket %1 is geen bestand</translation>
    </message>
    <message>
        <source>Cannot check %1: it is larger than %2 MiB</source>
        <translation>Kan %1 niet controleren: het is groter dan %2 MiB</translation>
    </message>
</context>
<context>
    <name>PackageFiles</name>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>Kan %1 niet lezen: %2</translation>
    </message>
</context>
<context>
    <name>Pictures</name>
    <message>
        <source>Interactive 3D scenes for the web</source>
        <translation>Interactieve 3D-scènes voor het web</translation>
    </message>
</context>
<context>
    <name>Platform</name>
    <message>
        <source>ZORB 3D Memory Trimming Failed</source>
        <translation>Geheugen vrijgeven door ZORB 3D mislukt</translation>
    </message>
</context>
<context>
    <name>SceneFiles</name>
    <message>
        <source>Export Failed. Source File Does Not Exists</source>
        <translation>Exporteren mislukt. Bronbestand bestaat niet</translation>
    </message>
    <message>
        <source>Nothing to Export. No 3D Model File was Imported</source>
        <translation>Niets te exporteren. Er is geen 3D-modelbestand geïmporteerd</translation>
    </message>
    <message>
        <source>File Extension Not Recognized</source>
        <translation>Bestandsextensie niet herkend</translation>
    </message>
    <message>
        <source>Please wait until the scene has been published</source>
        <translation>Wacht tot de scène is gepubliceerd</translation>
    </message>
    <message>
        <source>Failed To Create Package Directory</source>
        <translation>Kan pakketmap niet maken</translation>
    </message>
    <message>
        <source>Failed To Write Scene Page</source>
        <translation>Kan scènepagina niet schrijven</translation>
    </message>
    <message>
        <source>Failed To Create Assets Directory</source>
        <translation>Kan map assets niet maken</translation>
    </message>
    <message>
        <source>Failed To Create Shaders Directory</source>
        <translation>Kan map shaders niet maken</translation>
    </message>
    <message>
        <source>Failed To Create o3djs Directory</source>
        <translation>Kan map o3djs niet maken</translation>
    </message>
    <message>
        <source>Package Saved To </source>
        <translation>Pakket opgeslagen in </translation>
    </message>
    <message>
        <source>Folder Holds: %1, Shader Files: %2, Script Files: %3</source>
        <translation>Map bevat: %1, shaderbestanden: %2, scriptbestanden: %3</translation>
    </message>
    <message>
        <source>Please wait until the scene has been opened</source>
        <translation>Wacht tot de scène is geopend</translation>
    </message>
    <message>
        <source>Scene Opened: </source>
        <translation>Scène geopend: </translation>
    </message>
    <message>
        <source>ZORB 3D BETA Release</source>
        <translation>ZORB 3D BETA Release</translation>
    </message>
    <message>
        <source>Please wait until the scene has been saved</source>
        <translation>Wacht tot de scène is opgeslagen</translation>
    </message>
    <message>
        <source>Save Scene Failed. Source File Does Not Exists</source>
        <translation>Scène opslaan mislukt. Bronbestand bestaat niet</translation>
    </message>
    <message>
        <source>Scene Saved: </source>
        <translation>Scène opgeslagen: </translation>
    </message>
    <message>
        <source>Save Scene Failed: Error Code=</source>
        <translation>Scène opslaan mislukt: foutcode=</translation>
    </message>
    <message>
        <source>Nothing to Save. No Scene Opened or Created</source>
        <translation>Niets op te slaan. Geen scène geopend of gemaakt</translation>
    </message>
    <message>
        <source>Confirm Save Scene</source>
        <translation>Opslaan Bevestigen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Opslaan</translation>
    </message>
    <message>
        <source>Do Not Save</source>
        <translation>Niet Opslaan</translation>
    </message>
    <message>
        <source>Save Scene?</source>
        <translation>Scène opslaan?</translation>
    </message>
    <message>
        <source>This will overwrite original file</source>
        <translation>Hiermee wordt het oorspronkelijke bestand overschreven</translation>
    </message>
    <message>
        <source>Do not show this dialog again</source>
        <translation>Dit venster niet meer weergeven</translation>
    </message>
    <message>
        <source>Save Scene Changes?</source>
        <translation>Wijzigingen in scène opslaan?</translation>
    </message>
    <message>
        <source>Export Failed: %1</source>
        <translation>Exporteren Mislukt: %1</translation>
    </message>
    <message>
        <source>Package Exported To %1</source>
        <translation>Pakket Geëxporteerd Naar %1</translation>
    </message>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>Kan %1 niet lezen: %2</translation>
    </message>
    <message>
        <source>Cannot copy %1 into itself</source>
        <translation>Kan %1 niet naar zichzelf kopiëren</translation>
    </message>
    <message>
        <source>Failed To Copy Package</source>
        <translation>Kopiëren Van Pakket Mislukt</translation>
    </message>
    <message>
        <source>Failed To Save Package Folder</source>
        <translation>Opslaan Van Pakketmap Mislukt</translation>
    </message>
    <message>
        <source>%1 lies inside the workspace folder %2</source>
        <translation>%1 ligt in de werkmap %2</translation>
    </message>
    <message>
        <source>Link Not Copied: %1</source>
        <translation>Koppeling Niet Gekopieerd: %1</translation>
    </message>
    <message>
        <source>Please wait until the package has been exported</source>
        <translation>Wacht tot het pakket is geëxporteerd</translation>
    </message>
</context>
<context>
    <name>SceneRun</name>
    <message>
        <source>Nothing to Update</source>
        <translation>Niets bij te werken</translation>
    </message>
    <message>
        <source>Please wait until the page has been updated</source>
        <translation>Wacht tot de pagina is bijgewerkt</translation>
    </message>
</context>
<context>
    <name>ScriptErrors</name>
    <message>
        <source>Not an integer: %1</source>
        <translation>Geen geheel getal: %1</translation>
    </message>
    <message>
        <source>Script Error</source>
        <translation>Scriptfout</translation>
    </message>
    <message>
        <source>File %1</source>
        <translation>Bestand %1</translation>
    </message>
    <message>
        <source>Linked File %1</source>
        <translation>Gekoppeld bestand %1</translation>
    </message>
    <message>
        <source>Line %1</source>
        <translation>Regel %1</translation>
    </message>
    <message>
        <source>Col %1</source>
        <translation>Kol %1</translation>
    </message>
    <message>
        <source>Error Code %1</source>
        <translation>Foutcode %1</translation>
    </message>
</context>
<context>
    <name>ScriptStyles</name>
    <message>
        <source>None</source>
        <translation>Geen</translation>
    </message>
    <message>
        <source>JavaScript</source>
        <translation>JavaScript</translation>
    </message>
    <message>
        <source>HTML</source>
        <translation>HTML</translation>
    </message>
    <message>
        <source>CSS</source>
        <translation>CSS</translation>
    </message>
    <message>
        <source>XML</source>
        <translation>XML</translation>
    </message>
    <message>
        <source>WEB</source>
        <translation>WEB</translation>
    </message>
</context>
<context>
    <name>Session</name>
    <message>
        <source>The general settings file %1 could not be read. It is kept as it is and will not be saved when ZORB 3D closes; correct or delete it to save settings again.</source>
        <translation>Het bestand met algemene instellingen %1 kan niet worden gelezen. Het blijft ongewijzigd en wordt niet opgeslagen wanneer ZORB 3D wordt afgesloten; corrigeer of verwijder het om instellingen weer op te slaan.</translation>
    </message>
</context>
<context>
    <name>SettingsFile</name>
    <message>
        <source>Invalid numeric input &quot;%1&quot; in the general settings file, line %2</source>
        <translation>Ongeldige numerieke invoer &quot;%1&quot; in het bestand met algemene instellingen, regel %2</translation>
    </message>
    <message>
        <source>This text holds a line break, which the settings file cannot keep:
%1</source>
        <translation>Deze tekst bevat een regeleinde, dat het instellingenbestand niet kan bewaren:
%1</translation>
    </message>
    <message>
        <source>Could Not Load General Settings File</source>
        <translation>Kan bestand met algemene instellingen niet laden</translation>
    </message>
    <message>
        <source>General Setting File Saving Failed</source>
        <translation>Opslaan van bestand met algemene instellingen mislukt</translation>
    </message>
</context>
<context>
    <name>SourceMenus</name>
    <message>
        <source>One Line</source>
        <translation>Eén Regel</translation>
    </message>
    <message>
        <source>HTML</source>
        <translation>HTML</translation>
    </message>
    <message>
        <source>JavaCode</source>
        <translation>JavaCode</translation>
    </message>
    <message>
        <source>Debugger On</source>
        <translation>Debugger Aan</translation>
    </message>
    <message>
        <source>Set Web Browsers</source>
        <translation>Webbrowsers Instellen</translation>
    </message>
    <message>
        <source>Bookmark %1</source>
        <translation>Bladwijzer %1</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Ongedaan Maken</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Opnieuw</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiëren</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Knippen</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Plakken</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Uitvoeren</translation>
    </message>
    <message>
        <source>Go To Declaration</source>
        <translation>Ga naar Declaratie</translation>
    </message>
    <message>
        <source>Fold All</source>
        <translation>Alles Samenvouwen</translation>
    </message>
    <message>
        <source>Unfold All</source>
        <translation>Alles Uitvouwen</translation>
    </message>
    <message>
        <source>Set Bookmark</source>
        <translation>Bladwijzer Instellen</translation>
    </message>
    <message>
        <source>Go To Bookmark</source>
        <translation>Ga naar Bladwijzer</translation>
    </message>
    <message>
        <source>Surround as Comment</source>
        <translation>Omsluiten als Commentaar</translation>
    </message>
    <message>
        <source>Add to Base Scene List</source>
        <translation>Toevoegen aan Basisscènelijst</translation>
    </message>
    <message>
        <source>Set Base Scene</source>
        <translation>Basisscène Instellen</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Alles Selecteren</translation>
    </message>
</context>
<context>
    <name>StructureDeclarations</name>
    <message>
        <source>%1 Declared at Line %2 Colom %3</source>
        <translation>%1 gedeclareerd op regel %2 kolom %3</translation>
    </message>
</context>
<context>
    <name>TemporaryDocument</name>
    <message>
        <source>Cannot create a temporary folder for %1: %2</source>
        <translation>Kan geen tijdelijke map maken voor %1: %2</translation>
    </message>
    <message>
        <source>Cannot create a temporary file for %1</source>
        <translation>Kan geen tijdelijk bestand maken voor %1</translation>
    </message>
</context>
<context>
    <name>TextFiles</name>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>Kan %1 niet lezen: %2</translation>
    </message>
</context>
<context>
    <name>TextureConversion</name>
    <message>
        <source>Cannot read the texture %1: %2</source>
        <translation>Kan de texture %1 niet lezen: %2</translation>
    </message>
    <message>
        <source>The texture %1 cannot be read as a bitmap</source>
        <translation>De texture %1 kan niet als bitmap worden gelezen</translation>
    </message>
    <message>
        <source>The texture %1 cannot be read as a bitmap: %2</source>
        <translation>De texture %1 kan niet als bitmap worden gelezen: %2</translation>
    </message>
    <message>
        <source>Cannot write the texture %1: %2</source>
        <translation>Kan de texture %1 niet schrijven: %2</translation>
    </message>
    <message>
        <source>Cannot write the texture %1</source>
        <translation>Kan de textuur %1 niet schrijven</translation>
    </message>
</context>
<context>
    <name>TranslateOBJ2DAE2</name>
    <message>
        <source>a corner has no texture coordinate index</source>
        <translation>een hoekpunt heeft geen texturecoördinaatindex</translation>
    </message>
    <message>
        <source>the vertex line has fewer than 3 values</source>
        <translation>de vertexregel bevat minder dan 3 waarden</translation>
    </message>
    <message>
        <source>the texture coordinate line has fewer than 2 values</source>
        <translation>de texturecoördinaatregel bevat minder dan 2 waarden</translation>
    </message>
    <message>
        <source>Rebuilding Triangles for O3D Conversion</source>
        <translation>Driehoeken opnieuw opbouwen voor O3D-conversie</translation>
    </message>
    <message>
        <source>Parsing Data...</source>
        <translation>Gegevens parseren...</translation>
    </message>
</context>
<context>
    <name>TranslatePLY2DAE</name>
    <message>
        <source>the element count is not a whole number</source>
        <translation>het aantal elementen is geen geheel getal</translation>
    </message>
    <message>
        <source>the header has no end_header line</source>
        <translation>de header heeft geen end_header-regel</translation>
    </message>
    <message>
        <source>the file ends after %1 of the %2 %3 lines</source>
        <translation>het bestand eindigt na %1 van de %2 regels van type %3</translation>
    </message>
    <message>
        <source>Parsing Data...</source>
        <translation>Gegevens parseren...</translation>
    </message>
    <message>
        <source>vertex</source>
        <translation>vertex</translation>
    </message>
    <message>
        <source>the vertex line has fewer than 3 values</source>
        <translation>de vertexregel bevat minder dan 3 waarden</translation>
    </message>
    <message>
        <source>Buffering Indices</source>
        <translation>Indices bufferen</translation>
    </message>
    <message>
        <source>face</source>
        <translation>vlak</translation>
    </message>
    <message>
        <source>Rebuilding Triangles for O3D Conversion</source>
        <translation>Driehoeken opnieuw opbouwen voor O3D-conversie</translation>
    </message>
    <message>
        <source>Vertices %1</source>
        <translation>Vertices %1</translation>
    </message>
    <message>
        <source>Faces %1</source>
        <translation>Vlakken %1</translation>
    </message>
    <message>
        <source>Faces Not Found. Vertices Assumed to be Sorted as Triangles</source>
        <translation>Geen vlakken gevonden. Aangenomen wordt dat de vertices als driehoeken zijn gesorteerd</translation>
    </message>
    <message>
        <source>Edges %1</source>
        <translation>Randen %1</translation>
    </message>
</context>
<context>
    <name>TranslateSTL2DAE</name>
    <message>
        <source>the facet line has fewer than 3 values</source>
        <translation>de facetregel bevat minder dan 3 waarden</translation>
    </message>
    <message>
        <source>the vertex line has fewer than 3 values</source>
        <translation>de vertexregel bevat minder dan 3 waarden</translation>
    </message>
    <message>
        <source>Vertices %1</source>
        <translation>Vertices %1</translation>
    </message>
    <message>
        <source>Facets %1</source>
        <translation>Facetten %1</translation>
    </message>
    <message>
        <source>Solids %1</source>
        <translation>Solids %1</translation>
    </message>
    <message>
        <source>Only Single Objects Currently Supported %1</source>
        <translation>Momenteel worden alleen enkelvoudige objecten ondersteund %1</translation>
    </message>
    <message>
        <source>Parsing Data...</source>
        <translation>Gegevens parseren...</translation>
    </message>
    <message>
        <source>%1 triangles but only %2 facet normals</source>
        <translation>%1 driehoeken maar slechts %2 facetnormalen</translation>
    </message>
</context>
<context>
    <name>ViewerWindowCommands</name>
    <message>
        <source>Save Snap Shot Frame</source>
        <translation>Momentopname Opslaan</translation>
    </message>
    <message>
        <source>Snap Shot (*.bmp)</source>
        <translation>Momentopname (*.bmp)</translation>
    </message>
    <message>
        <source>Unable to Save Snap Shot</source>
        <translation>Kan momentopname niet opslaan</translation>
    </message>
</context>
<context>
    <name>Workspace</name>
    <message>
        <source>Could Not Locate MyDocuments Folder Location</source>
        <translation>Kan de locatie van de map MyDocuments niet vinden</translation>
    </message>
    <message>
        <source>O3D Converter Dependency Not Found. Please Consult Documents Button on Main Tab for More Info</source>
        <translation>Afhankelijkheid O3D-converter niet gevonden. Raadpleeg de knop Documenten op het tabblad Hoofdmenu voor meer informatie</translation>
    </message>
    <message>
        <source>DLL: d3dx9_36.dll Not Found. </source>
        <translation>DLL: d3dx9_36.dll niet gevonden. </translation>
    </message>
    <message>
        <source>jsmin.exe Not Found</source>
        <translation>jsmin.exe niet gevonden</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>zorb 3D is Already Running</source>
        <translation>zorb 3D wordt al uitgevoerd</translation>
    </message>
</context>
<context>
    <name>zorb3d::EditorFileDrop</name>
    <message>
        <source>Cannot Resolve File Path. If this is Zipped Content Please First Unzip</source>
        <translation>Bestandspad niet gevonden. Is dit gezipte inhoud, pak die dan eerst uit</translation>
    </message>
</context>
<context>
    <name>zorb3d::EditorFindDialog</name>
    <message>
        <source>Finished searching the document. The search item was not found.</source>
        <translation>Het document is doorzocht. De zoekterm is niet gevonden.</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Zoeken</translation>
    </message>
    <message>
        <source>Match case</source>
        <translation>Hoofdlettergevoelig</translation>
    </message>
    <message>
        <source>Whole word only</source>
        <translation>Alleen hele woorden</translation>
    </message>
    <message>
        <source>Find Next</source>
        <translation>Volgende Zoeken</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Find what:</source>
        <translation>Zoeken naar:</translation>
    </message>
</context>
<context>
    <name>zorb3d::EditorReplaceDialog</name>
    <message>
        <source>Text not found</source>
        <translation>Tekst niet gevonden</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Vervangen</translation>
    </message>
    <message>
        <source>Replace All</source>
        <translation>Alles Vervangen</translation>
    </message>
    <message>
        <source>Replace with:</source>
        <translation>Vervangen door:</translation>
    </message>
</context>
<context>
    <name>zorb3d::FolderTabHeader</name>
    <message>
        <source>Click for Info</source>
        <translation>Klik voor info</translation>
    </message>
</context>
<context>
    <name>zorb3d::FolderTabs</name>
    <message>
        <source>Assets</source>
        <translation>Assets</translation>
    </message>
    <message>
        <source>Shaders</source>
        <translation>Shaders</translation>
    </message>
    <message>
        <source>Browsers</source>
        <translation>Browsers</translation>
    </message>
    <message>
        <source>Minify</source>
        <translation>Verkleinen</translation>
    </message>
    <message>
        <source>o3djs</source>
        <translation>o3djs</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Terug</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Vooruit</translation>
    </message>
</context>
<context>
    <name>zorb3d::FolderTree</name>
    <message>
        <source>Open</source>
        <translation>Openen</translation>
    </message>
    <message>
        <source>Copy Path</source>
        <translation>Pad Kopiëren</translation>
    </message>
    <message>
        <source>Rename...</source>
        <translation>Naam Wijzigen...</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Naam Wijzigen</translation>
    </message>
    <message>
        <source>New name:</source>
        <translation>Nieuwe naam:</translation>
    </message>
</context>
<context>
    <name>zorb3d::ImportController</name>
    <message>
        <source>Import 3D Model</source>
        <translation>3D-model Importeren</translation>
    </message>
    <message>
        <source>3D Content File Formats</source>
        <translation>Bestandsformaten voor 3D-inhoud</translation>
    </message>
</context>
<context>
    <name>zorb3d::InfoCommands</name>
    <message>
        <source>Confirm Diagnostics Test</source>
        <translation>Diagnosetest Bevestigen</translation>
    </message>
    <message>
        <source>Proceed</source>
        <translation>Doorgaan</translation>
    </message>
    <message>
        <source>Do Not Proceed</source>
        <translation>Niet Doorgaan</translation>
    </message>
    <message>
        <source>Perform graphics diagnostics test?</source>
        <translation>Grafische diagnosetest uitvoeren?</translation>
    </message>
    <message>
        <source>This may take a moment to complete</source>
        <translation>Dit kan even duren</translation>
    </message>
    <message>
        <source>Diagnostics</source>
        <translation>Diagnose</translation>
    </message>
    <message>
        <source>Diagnostics Panel Could Not Be Opened</source>
        <translation>Diagnosepaneel kan niet worden geopend</translation>
    </message>
    <message>
        <source>Update Check Could Not Be Started</source>
        <translation>Zoeken naar updates kan niet worden gestart</translation>
    </message>
</context>
<context>
    <name>zorb3d::MinifyPanel</name>
    <message>
        <source>Back</source>
        <translation>Terug</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Vooruit</translation>
    </message>
    <message>
        <source>Minify</source>
        <translation>Verkleinen</translation>
    </message>
    <message>
        <source>Minify Checked</source>
        <translation>Aangevinkte verkleinen</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Herstellen</translation>
    </message>
    <message>
        <source>Restore Minified</source>
        <translation>Verkleinde herstellen</translation>
    </message>
</context>
<context>
    <name>zorb3d::NavigationBar</name>
    <message>
        <source>ClipBoard Tracker</source>
        <translation>Klembordvolger</translation>
    </message>
    <message>
        <source>ClipBoard</source>
        <translation>Klembord</translation>
    </message>
    <message>
        <source>Source Structure</source>
        <translation>Bronstructuur</translation>
    </message>
    <message>
        <source>Structure</source>
        <translation>Structuur</translation>
    </message>
    <message>
        <source>Files Folders</source>
        <translation>Bestanden en Mappen</translation>
    </message>
</context>
<context>
    <name>zorb3d::SceneFilesController</name>
    <message>
        <source>Nothing to Export. No 3D Model File was Imported</source>
        <translation>Niets te exporteren. Er is geen 3D-modelbestand geïmporteerd</translation>
    </message>
    <message>
        <source>Export 3D Model</source>
        <translation>3D-model Exporteren</translation>
    </message>
    <message>
        <source>TGZ (o3dtgz)</source>
        <translation>TGZ (o3dtgz)</translation>
    </message>
    <message>
        <source>Nothing to Publish. No 3D Model Data Imported</source>
        <translation>Niets te publiceren. Geen 3D-modelgegevens geïmporteerd</translation>
    </message>
    <message>
        <source>Publish Scene</source>
        <translation>Scène Publiceren</translation>
    </message>
    <message>
        <source>O3D Package (o3d)</source>
        <translation>O3D-pakket (o3d)</translation>
    </message>
    <message>
        <source>Open Scene</source>
        <translation>Scène Openen</translation>
    </message>
    <message>
        <source>HTML (html,htm)</source>
        <translation>HTML (html,htm)</translation>
    </message>
</context>
<context>
    <name>zorb3d::ScenePage</name>
    <message>
        <source>Back</source>
        <translation>Terug</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Vooruit</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Startpagina</translation>
    </message>
    <message>
        <source>Set Base Scene</source>
        <translation>Basisscène Instellen</translation>
    </message>
    <message>
        <source>Capture Scene</source>
        <translation>Scène Vastleggen</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Volledig Scherm</translation>
    </message>
    <message>
        <source>The same script error occurred %1 more times</source>
        <translation>Dezelfde scriptfout is nog %1 keer opgetreden</translation>
    </message>
    <message>
        <source>%1 more script errors were not shown</source>
        <translation>%1 andere scriptfouten zijn niet weergegeven</translation>
    </message>
    <message>
        <source>Unknown Error</source>
        <translation>Onbekende fout</translation>
    </message>
</context>
<context>
    <name>zorb3d::SceneToolbar</name>
    <message>
        <source>Back</source>
        <translation>Terug</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Vooruit</translation>
    </message>
    <message>
        <source>URI</source>
        <translation>URI</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stoppen</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Startpagina</translation>
    </message>
    <message>
        <source>Base Scene List</source>
        <translation>Basisscènelijst</translation>
    </message>
    <message>
        <source>Snap Shot</source>
        <translation>Momentopname</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Volledig Scherm</translation>
    </message>
    <message>
        <source>Set Normal Screen</source>
        <translation>Naar Normaal Scherm</translation>
    </message>
    <message>
        <source>Set Full Screen</source>
        <translation>Naar Volledig Scherm</translation>
    </message>
</context>
<context>
    <name>zorb3d::SourcePage</name>
    <message>
        <source>Nothing Selected. Select Text to Surround with Comment First</source>
        <translation>Niets geselecteerd. Selecteer eerst de tekst die u als commentaar wilt omsluiten</translation>
    </message>
</context>
<context>
    <name>zorb3d::SourceToolbar</name>
    <message>
        <source>Undo</source>
        <translation>Ongedaan Maken</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Opnieuw</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Zoeken</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Vervangen</translation>
    </message>
    <message>
        <source>Script Style</source>
        <translation>Scriptstijl</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Uitvoeren</translation>
    </message>
    <message>
        <source>Run Options</source>
        <translation>Uitvoeropties</translation>
    </message>
</context>
<context>
    <name>zorb3d::StatusBox</name>
    <message>
        <source>Copy</source>
        <translation>Kopiëren</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Alles Selecteren</translation>
    </message>
</context>
<context>
    <name>zorb3d::TdfDocumentsForm</name>
    <message>
        <source>ZORB 3D publishes interactive 3D scenes on the web.

1. Import a model with &quot;Import Model&quot; on the Main tab: COLLADA (.dae), ASCII STL, ASCII PLY, OBJ with its MTL materials, or a ready .o3dtgz package.
2. The model is translated to COLLADA, packed by the converter into the workspace&apos;s o3d/assets folder, and a scene page is built from the template. The viewer on the Scene page draws it.
3. Edit the page on the Source page, run it in your web browsers, minify its scripts.
4. Save the scene, export the package, or publish a folder with the page, its package, the shaders and the o3djs scripts, ready for a web server.

Conversion options are on the Converter tab and are kept between runs in the workspace&apos;s settings/zgsf file.

The workspace is the ZORB3D folder in your documents folder when it holds settings/acs, otherwise the ZORB3D folder beside the program.</source>
        <translation>ZORB 3D publiceert interactieve 3D-scènes op het web.

1. Importeer een model met &quot;Model Importeren&quot; op het tabblad Hoofdmenu: COLLADA (.dae), ASCII STL, ASCII PLY, OBJ met de bijbehorende MTL-materialen, of een kant-en-klaar .o3dtgz-pakket.
2. Het model wordt omgezet naar COLLADA, door de converter verpakt in de map o3d/assets van de werkruimte, en er wordt een scènepagina opgebouwd uit het sjabloon. De viewer op de pagina Scène geeft het weer.
3. Bewerk de pagina op de pagina Bron, voer deze uit in uw webbrowsers en minificeer de scripts.
4. Sla de scène op, exporteer het pakket, of publiceer een map met de pagina, het pakket, de shaders en de o3djs-scripts, klaar voor een webserver.

De conversieopties staan op het tabblad Converter en worden tussen sessies bewaard in het bestand settings/zgsf van de werkruimte.

De werkruimte is de map ZORB3D in uw documentenmap als die settings/acs bevat, anders de map ZORB3D naast het programma.</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;What ZORB 3D needs besides itself&lt;/b&gt;&lt;/p&gt;&lt;p&gt;&lt;b&gt;The package converter&lt;/b&gt; &lt;code&gt;o3dConverter&lt;/code&gt; turns COLLADA documents into .o3dtgz packages. It belongs in the folder &lt;code&gt;norvane/ZORB3D/converter/&lt;/code&gt; of the installation&apos;s system folder (beside the program in a local installation). ZORB 3D ships it; if it is reported missing, reinstall ZORB 3D.&lt;/p&gt;&lt;p&gt;&lt;b&gt;The minifier&lt;/b&gt; &lt;code&gt;jsmin&lt;/code&gt;, in &lt;code&gt;norvane/ZORB3D/jsmin/&lt;/code&gt;, is needed only to minify scripts.&lt;/p&gt;&lt;p&gt;&lt;b&gt;A web browser with WebGL&lt;/b&gt; draws the scenes: the built-in viewer, and for testing Firefox, Chromium or another browser you add to the browser list. See &lt;a href=&quot;https://get.webgl.org/&quot;&gt;get.webgl.org&lt;/a&gt; to check your browser.&lt;/p&gt;&lt;p&gt;&lt;b&gt;OpenGL&lt;/b&gt; (&lt;code&gt;libGL&lt;/code&gt; or &lt;code&gt;libEGL&lt;/code&gt;) through your graphics driver or Mesa.&lt;/p&gt;&lt;p&gt;About WebGL: &lt;a href=&quot;https://www.khronos.org/webgl/&quot;&gt;khronos.org/webgl&lt;/a&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Wat ZORB 3D verder nodig heeft&lt;/b&gt;&lt;/p&gt;&lt;p&gt;&lt;b&gt;De pakketconverter&lt;/b&gt; &lt;code&gt;o3dConverter&lt;/code&gt; zet COLLADA-documenten om in .o3dtgz-pakketten. Deze hoort in de map &lt;code&gt;norvane/ZORB3D/converter/&lt;/code&gt; van de systeemmap van de installatie (bij een lokale installatie naast het programma). ZORB 3D levert deze mee; als wordt gemeld dat deze ontbreekt, installeer ZORB 3D dan opnieuw.&lt;/p&gt;&lt;p&gt;&lt;b&gt;De minifier&lt;/b&gt; &lt;code&gt;jsmin&lt;/code&gt;, in &lt;code&gt;norvane/ZORB3D/jsmin/&lt;/code&gt;, is alleen nodig om scripts te minificeren.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Een webbrowser met WebGL&lt;/b&gt; geeft de scènes weer: de ingebouwde viewer, en om te testen Firefox, Chromium of een andere browser die u aan de browserlijst toevoegt. Ga naar &lt;a href=&quot;https://get.webgl.org/&quot;&gt;get.webgl.org&lt;/a&gt; om uw browser te controleren.&lt;/p&gt;&lt;p&gt;&lt;b&gt;OpenGL&lt;/b&gt; (&lt;code&gt;libGL&lt;/code&gt; of &lt;code&gt;libEGL&lt;/code&gt;) via uw grafische driver of Mesa.&lt;/p&gt;&lt;p&gt;Over WebGL: &lt;a href=&quot;https://www.khronos.org/webgl/&quot;&gt;khronos.org/webgl&lt;/a&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;ZORB 3D&lt;/b&gt; is built with Qt, Qt WebEngine, QScintilla, assimp, libarchive, libjpeg-turbo and nlohmann/json.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;ZORB 3D&lt;/b&gt; is gebouwd met Qt, Qt WebEngine, QScintilla, assimp, libarchive, libjpeg-turbo en nlohmann/json.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>Documenten</translation>
    </message>
    <message>
        <source>ReadMe</source>
        <translation>LeesMij</translation>
    </message>
    <message>
        <source>Dependencies</source>
        <translation>Afhankelijkheden</translation>
    </message>
    <message>
        <source>Credits</source>
        <translation>Credits</translation>
    </message>
</context>
<context>
    <name>zorb3d::TgwsMainForm</name>
    <message>
        <source>Main</source>
        <translation>Hoofdmenu</translation>
    </message>
    <message>
        <source>Converter</source>
        <translation>Converter</translation>
    </message>
    <message>
        <source>Show or hide the tabs</source>
        <translation>Tabbladen tonen of verbergen</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Initializing</source>
        <translation>Initialiseren</translation>
    </message>
    <message>
        <source>ZORB 3D BETA Release</source>
        <translation>ZORB 3D BETA Release</translation>
    </message>
    <message>
        <source>Version %1.%2  Build %3</source>
        <translation>Versie %1.%2  Build %3</translation>
    </message>
    <message>
        <source>Loading User Settings</source>
        <translation>Gebruikersinstellingen laden</translation>
    </message>
    <message>
        <source>Checking Dependencies</source>
        <translation>Afhankelijkheden controleren</translation>
    </message>
    <message>
        <source>Starting ZORB 3D Version %1.%2  Build %3</source>
        <translation>Starten van ZORB 3D versie %1.%2  Build %3</translation>
    </message>
    <message>
        <source>Confirm Close</source>
        <translation>Afsluiten Bevestigen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Do Not Close</source>
        <translation>Niet Sluiten</translation>
    </message>
    <message>
        <source>Close ZORB 3D BETA Release?</source>
        <translation>ZORB 3D BETA Release sluiten?</translation>
    </message>
    <message>
        <source>Generated Runtime Errors, Closing Application </source>
        <translation>Runtimefouten opgetreden, toepassing wordt afgesloten </translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Taal</translation>
    </message>
    <message>
        <source>ZORB 3D will allow you to Translate the Interface Text into your own Language. Contact us for Details</source>
        <translation>Met ZORB 3D kunt u de interfaceteksten in uw eigen taal vertalen. Neem contact met ons op voor details</translation>
    </message>
    <message>
        <source>Confirm Language Change</source>
        <translation>Taalwijziging Bevestigen</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Wijzigen</translation>
    </message>
    <message>
        <source>Do Not Change</source>
        <translation>Niet Wijzigen</translation>
    </message>
    <message>
        <source>Change Language?</source>
        <translation>Taal wijzigen?</translation>
    </message>
    <message>
        <source>Changing Language will Remove Scene Script</source>
        <translation>Bij het wijzigen van de taal wordt het scènescript verwijderd</translation>
    </message>
</context>
<context>
    <name>zorb3d::TgwsMainTabFrame</name>
    <message>
        <source>File</source>
        <translation>Bestand</translation>
    </message>
    <message>
        <source>Import Model</source>
        <translation>Model Importeren</translation>
    </message>
    <message>
        <source>Export Model</source>
        <translation>Model Exporteren</translation>
    </message>
    <message>
        <source>Publish Scene</source>
        <translation>Scène Publiceren</translation>
    </message>
    <message>
        <source>Open Scene</source>
        <translation>Scène Openen</translation>
    </message>
    <message>
        <source>Save Scene</source>
        <translation>Scène Opslaan</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Afsluiten</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>Documenten</translation>
    </message>
    <message>
        <source>Diagnostics</source>
        <translation>Diagnose</translation>
    </message>
    <message>
        <source>ZORB 3D Online</source>
        <translation>ZORB 3D Online</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versie</translation>
    </message>
    <message>
        <source>Check For Updates</source>
        <translation>Zoeken naar Updates</translation>
    </message>
</context>
<context>
    <name>zorb3d::TgwsOptionsTabFrame</name>
    <message>
        <source>Converter Directives</source>
        <translation>Converterinstructies</translation>
    </message>
    <message>
        <source>No Base Scene</source>
        <translation>Geen Basisscène</translation>
    </message>
    <message>
        <source>Auto Export o3dtgz</source>
        <translation>Auto-export o3dtgz</translation>
    </message>
    <message>
        <source>Direct Export of o3dtgz File to same Path of Imported 3D Model</source>
        <translation>Exporteert het o3dtgz-bestand direct naar het pad van het geïmporteerde 3D-model</translation>
    </message>
    <message>
        <source>Reverse Triangles</source>
        <translation>Driehoeken Omkeren</translation>
    </message>
    <message>
        <source>Normalize Data</source>
        <translation>Gegevens Normaliseren</translation>
    </message>
    <message>
        <source>Set Paths</source>
        <translation>Paden Instellen</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standaard</translation>
    </message>
</context>
<context>
    <name>zorb3d::TgwsSetBaseSceneForm</name>
    <message>
        <source> Set Base Scene</source>
        <translation> Basisscène Instellen</translation>
    </message>
    <message>
        <source>Set Base Scene</source>
        <translation>Basisscène Instellen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Set Scene Name</source>
        <translation>Scènenaam Instellen</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Toevoegen</translation>
    </message>
    <message>
        <source>Add Current Scene to Base Scene List</source>
        <translation>Huidige scène toevoegen aan basisscènelijst</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Instellen</translation>
    </message>
    <message>
        <source>Set Selected Scene from List</source>
        <translation>Geselecteerde scène uit lijst instellen</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Remove Selected Scene from List</source>
        <translation>Geselecteerde scène uit lijst verwijderen</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standaard</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Loaded</source>
        <translation>Geladen</translation>
    </message>
</context>
<context>
    <name>zorb3d::TgwsViewPanelFrame</name>
    <message>
        <source>Scene</source>
        <translation>Scène</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Bron</translation>
    </message>
</context>
<context>
    <name>zorb3d::TssfSplashScreenForm</name>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Splash Screen</source>
        <translation>Opstartscherm</translation>
    </message>
</context>
<context>
    <name>zorb3d::WebBrowserPanel</name>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Auto Locate Web Browsers on this PC</source>
        <translation>Webbrowsers op deze pc automatisch zoeken</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Remove Selected</source>
        <translation>Geselecteerde verwijderen</translation>
    </message>
    <message>
        <source>Click to Run Scene in </source>
        <translation>Klik om de scène uit te voeren in </translation>
    </message>
    <message>
        <source>Nothing to Remove from Web Browser List</source>
        <translation>Niets te verwijderen uit de lijst met webbrowsers</translation>
    </message>
    <message>
        <source>File Ext Must be Executable(.exe)</source>
        <translation>Bestand moet uitvoerbaar zijn (.exe)</translation>
    </message>
</context>
</TS>
