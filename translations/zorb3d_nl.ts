<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL">
<context>
    <name>BaseSceneList</name>
    <message>
        <source>Cannot replace %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot copy %1 to %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current Base Scene: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adding Scene File to Base Scene List Failed. &quot;%1&quot; Is Not a File Name. Type a Name without a Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inspecting Scene File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scene File Does Not Appear to have Support for .o3dtgz File Loading</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adding Scene File to Base Scene List Failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Added Load Function Path</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Added Reference for LargeGeometry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> was Added to Base Scene File List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exception Class = %1 Exception message = %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Base Scene Not Found. Reverted to Default</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Base Scene to Select </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selected Base Scene: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing Selected in Base Scene List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selected Base Scene: Default</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Base Scene to Remove </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BaseSceneRewrites</name>
    <message>
        <source>Adding Load Path Failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adding LargeGeometry Reference Failed</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ColladaWriter</name>
    <message>
        <source>Preparing Data for Conversion</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CommandRunner</name>
    <message>
        <source> terminated abnormally</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ConverterDescriptions</name>
    <message>
        <source>No Conditions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stops Converter from Conditioning Shaders</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>JSON Only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Produces JSON File Only, No TGZ File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pretty Print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Format JSON File for Readability</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep Materials</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Does Not set Materials to Constant for Mesh with No Normals</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep Filters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Does Not Force Texture Samples to use Tri-Linear Filtering</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Binary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use JSON for Buffers, Skins, Curves Instead of Binary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Base Scene</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Does Not Produce a Base Scene after 3D Model Import and Conversion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto Export o3dtgz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Direct Export of o3dtgz File to same Path of Imported 3D Model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reverse Triangles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reverses all Triangles for Wrongly Faced Model Surfaces</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Normalize Data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Normalizes Vertices and Sets Model Around XYZ Origin (STL, PLY and OBJ Only)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Up Axis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sets Either X, Y or Z as Up Axis for Model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Model Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Default Color for Imported Models (STL and PLY Only)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Paths</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Path to Remove from URIs of External Files and for Finding Textures and External Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sets All to Default Settings</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ConverterOptions</name>
    <message>
        <source>ZORB 3D Green</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Red</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gray</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fuchsia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Up Axis:No Change</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>X-Axis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Y-Axis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Z-Axis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Conditions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>JSON Only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pretty Print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep Materials</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep Filters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Binary</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DocumentStream</name>
    <message>
        <source>Cannot write %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ImportPipeline</name>
    <message>
        <source>Packaging Data. Please Stand By... </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Another command is still running</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ZORB 3D BETA Release</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import Failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please wait until the import has finished</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Importing Data </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inspecting Data... </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data Imported</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OBJ File Import Still Under Development. Partial Support Only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GSD Import Not yet Implemented</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GSX Import Not yet Implemented</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data Succesfully Converted</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IndexList</name>
    <message>
        <source>the index %1 is not a whole number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the index %1 addresses no %2 (the file holds %3, counted from %4)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>vertex</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>texture coordinate</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>InfoTexts</name>
    <message>
        <source>Minification</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minification reduces file size resulting in faster downloads.&lt;br&gt;The process omits source comments and collapses the source&lt;br&gt;format. This also makes harder to read which makes it harder&lt;br&gt;for others to debug and use your source.&lt;br&gt;&lt;br&gt;Only .js and .html type files selected from the list will be&lt;br&gt;minified.&lt;br&gt;&lt;br&gt;&lt;b&gt;Note: Minification does not work for all files. Make sure&lt;/b&gt;&lt;br&gt;&lt;b&gt;to test minified files before project deployment.&lt;/b&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Web Browsers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select web browsers to be used to test your scenes in.&lt;br&gt;Use the Auto Locate button to find web browsers on&lt;br&gt;your PC.&lt;br&gt;&lt;br&gt;Alternatively you can locate the .exe file for a web&lt;br&gt;browser on your system from the Files Folders Directory&lt;br&gt;Tree. Drag and drop the exe to the web browser file list.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Assets Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Assets folder includes assets for all projects.&lt;br&gt;It includes files such as .o3dtgz and texture file(s).&lt;br&gt;&lt;br&gt;You can add files by Dragging and Dropping them from&lt;br&gt;Files Folders Directory Tree to the Assets Folder List.&lt;br&gt;&lt;br&gt;&lt;b&gt;When deleting or removing files from the list&lt;/b&gt;&lt;br&gt;&lt;b&gt;make sure that these are no longer in use for&lt;/b&gt;&lt;br&gt;&lt;b&gt;any of your projects.&lt;/b&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shaders Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Shader folder includes shaders for all projects.&lt;br&gt;&lt;br&gt;You can add files by Dragging and Dropping them from&lt;br&gt;Files Folders Directory Tree to the Shaders Folder List.&lt;br&gt;&lt;br&gt;&lt;b&gt;When deleting or removing files from the list&lt;/b&gt;&lt;br&gt;&lt;b&gt;make sure that these are no longer in use for&lt;/b&gt;&lt;br&gt;&lt;b&gt;any of your projects.&lt;/b&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>o3djs Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The o3djs folder includes all O3D o3djs files.&lt;br&gt;&lt;br&gt;You can add files by Dragging and Dropping them from&lt;br&gt;Files Folders Directory Tree to the o3djs Folder List.&lt;br&gt;&lt;br&gt;&lt;b&gt;It is recommended not to delete any of these files.&lt;/b&gt;&lt;br&gt;&lt;br&gt;Right click on any of the .js files to open in your preferred&lt;br&gt;text editor.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>More Information</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>JavaScriptLibraryList</name>
    <message>
        <source>Could Not Load AutoCompletion List</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MaterialLibrary</name>
    <message>
        <source>the line has fewer than %1 values</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mapKa: %1 Converted to JPEG</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ambient Texture Size Larger than 2K. Reduce Texture Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mapKd: %1 Converted to JPEG</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diffuse Texture Size Larger than 2K. Reduce Texture Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mapKs: %1 Converted to JPEG</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Specular Texture Size Larger than 2K. Reduce Texture Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Material File (.mtl) Not Found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Material File (.mtl) Found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the material has no name</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MeshBuffers</name>
    <message>
        <source>File Elements Exceed Maximum Permitted O3D Converter Elements</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the model holds no triangles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the coordinate %1 is not a number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Normalizing Vertices and Centering Data Around Origin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the model holds no vertices to normalize</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>every coordinate is 0, so the model cannot be normalized</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the coordinates are too large to be normalized</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the coordinates are too large to compute normals</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Added Normals to Vertex Data</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Minify</name>
    <message>
        <source>Minifying Data File </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minification Succesful</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minification Failed: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please wait until the files have been minified</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing to Minify</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing Selected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No .js Nor .html Files Selected for Minification</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please wait until the files have been restored</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing to Restore</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could Not Restore: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Files Restored</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ModelFormats</name>
    <message>
        <source>Only ASCII Type STL Files Currently Supported</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only ASCII Type PLY Files Currently Supported</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ModelText</name>
    <message>
        <source>%1, line %2: %3</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ObjReport</name>
    <message>
        <source>mtl File Name: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mtl %1 Name: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mtl Name : Not Specified or Not Found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Material File(s) (.mtl) Not Specified or Not Found. Will Use Default Colors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Object Name: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Object Name(s) Not Specified or Not Found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Amount of Objects: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only Single Objects Currently Supported</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Object %1 Name: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Group Name: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Group Name(s) Not Specified or Not Found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Amount of Groups: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only Single Group Currently Supported</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Group %1 Name: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vertices: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Normals: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Normals Not Included in File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TextureCords: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Texture Coordinates Not Included in File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Indices: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Indices Not Included in File</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Pictures</name>
    <message>
        <source>Interactive 3D scenes for the web</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Platform</name>
    <message>
        <source>ZORB 3D Memory Trimming Failed</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SceneFiles</name>
    <message>
        <source>Export Failed. Source File Does Not Exists</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing to Export. No 3D Model File was Imported</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File Extension Not Recognized</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please wait until the scene has been published</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed To Create Package Directory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed To Write Scene Page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed To Create Assets Directory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed To Create Shaders Directory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed To Create o3djs Directory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Package Saved To </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folder Holds: %1, Shader Files: %2, Script Files: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>. Not Copied: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please wait until the scene has been opened</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scene Opened: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ZORB 3D BETA Release</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please wait until the scene has been saved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Scene Failed. Source File Does Not Exists</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scene Saved: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Scene Failed: Error Code=</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing to Save. No Scene Opened or Created</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm Save Scene</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do Not Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Scene?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This will overwrite original file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do not show this dialog again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Scene Changes?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SceneRun</name>
    <message>
        <source>Nothing to Update</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ScriptErrors</name>
    <message>
        <source>Not an integer: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Script Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Linked File %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Col %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error Code %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ScriptStyles</name>
    <message>
        <source>None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>JavaScript</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HTML</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CSS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>XML</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WEB</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SettingsFile</name>
    <message>
        <source>Invalid numeric input &quot;%1&quot; in the general settings file, line %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This text holds a line break, which the settings file cannot keep:
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could Not Load General Settings File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>General Setting File Saving Failed</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SourceMenus</name>
    <message>
        <source>One Line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HTML</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>JavaCode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Debugger On</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Web Browsers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bookmark %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Redo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Run</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go To Declaration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fold All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unfold All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Bookmark</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go To Bookmark</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Surround as Comment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add to Base Scene List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Base Scene</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select All</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StructureDeclarations</name>
    <message>
        <source>%1 Declared at Line %2 Colom %3</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TemporaryDocument</name>
    <message>
        <source>Cannot create a temporary folder for %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot create a temporary file for %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TextFiles</name>
    <message>
        <source>Cannot read %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TextureConversion</name>
    <message>
        <source>Cannot read the texture %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The texture %1 cannot be read as a bitmap</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The texture %1 cannot be read as a bitmap: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot write the texture %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TranslateOBJ2DAE2</name>
    <message>
        <source>a corner has no texture coordinate index</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the vertex line has fewer than 3 values</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the texture coordinate line has fewer than 2 values</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rebuilding Triangles for O3D Conversion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parsing Data...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TranslatePLY2DAE</name>
    <message>
        <source>the element count is not a whole number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the header has no end_header line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file ends after %1 of the %2 %3 lines</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parsing Data...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>vertex</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the vertex line has fewer than 3 values</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Buffering Indices</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>face</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rebuilding Triangles for O3D Conversion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vertices %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Faces %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Faces Not Found. Vertices Assumed to be Sorted as Triangles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edges %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TranslateSTL2DAE</name>
    <message>
        <source>the facet line has fewer than 3 values</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the vertex line has fewer than 3 values</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vertices %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Facets %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Solids %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only Single Objects Currently Supported %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parsing Data...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 triangles but only %2 facet normals</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ViewerWindowCommands</name>
    <message>
        <source>Save Snap Shot Frame</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Snap Shot (*.bmp)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to Save Snap Shot</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Workspace</name>
    <message>
        <source>Could Not Locate MyDocuments Folder Location</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>O3D Converter Dependency Not Found. Please Consult Documents Button on Main Tab for More Info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DLL: d3dx9_36.dll Not Found. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>jsmin.exe Not Found</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>zorb 3D is Already Running</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zorb3d::EditorFindDialog</name>
    <message>
        <source>Finished searching the document. The search item was not found.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Match case</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Whole word only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find Next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Find what:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zorb3d::EditorReplaceDialog</name>
    <message>
        <source>Text not found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replace</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replace All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replace with:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zorb3d::ImportController</name>
    <message>
        <source>Import 3D Model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3D Content File Formats</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zorb3d::InfoCommands</name>
    <message>
        <source>Confirm Diagnostics Test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Proceed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do Not Proceed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Perform graphics diagnostics test?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This may take a moment to complete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diagnostics</source>
        <translation>Diagnose</translation>
    </message>
    <message>
        <source>Diagnostics Panel Could Not Be Opened</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update Check Could Not Be Started</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zorb3d::NavigationBar</name>
    <message>
        <source>ClipBoard Tracker</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ClipBoard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Source Structure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Structure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Files Folders</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zorb3d::SceneFilesController</name>
    <message>
        <source>Nothing to Export. No 3D Model File was Imported</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export 3D Model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TGZ (o3dtgz)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing to Publish. No 3D Model Data Imported</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Publish Scene</source>
        <translation>Scène Publiceren</translation>
    </message>
    <message>
        <source>O3D Package (o3d)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Scene</source>
        <translation>Scène Openen</translation>
    </message>
    <message>
        <source>HTML (html,htm)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zorb3d::SceneToolbar</name>
    <message>
        <source>Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Forward</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>URI</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Home</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Base Scene List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Snap Shot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Normal Screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Full Screen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zorb3d::SourcePage</name>
    <message>
        <source>Nothing Selected. Select Text to Surround with Comment First</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zorb3d::SourceToolbar</name>
    <message>
        <source>Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Redo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replace</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Script Style</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Run</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Run Options</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zorb3d::StatusBox</name>
    <message>
        <source>Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select All</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;What ZORB 3D needs besides itself&lt;/b&gt;&lt;/p&gt;&lt;p&gt;&lt;b&gt;The package converter&lt;/b&gt; &lt;code&gt;o3dConverter&lt;/code&gt; turns COLLADA documents into .o3dtgz packages. It belongs in the folder &lt;code&gt;norvane/ZORB3D/converter/&lt;/code&gt; of the installation&apos;s system folder (beside the program in a local installation). ZORB 3D ships it; if it is reported missing, reinstall ZORB 3D.&lt;/p&gt;&lt;p&gt;&lt;b&gt;The minifier&lt;/b&gt; &lt;code&gt;jsmin&lt;/code&gt;, in &lt;code&gt;norvane/ZORB3D/jsmin/&lt;/code&gt;, is needed only to minify scripts.&lt;/p&gt;&lt;p&gt;&lt;b&gt;A web browser with WebGL&lt;/b&gt; draws the scenes: the built-in viewer, and for testing Firefox, Chromium or another browser you add to the browser list. See &lt;a href=&quot;https://get.webgl.org/&quot;&gt;get.webgl.org&lt;/a&gt; to check your browser.&lt;/p&gt;&lt;p&gt;&lt;b&gt;OpenGL&lt;/b&gt; (&lt;code&gt;libGL&lt;/code&gt; or &lt;code&gt;libEGL&lt;/code&gt;) through your graphics driver or Mesa.&lt;/p&gt;&lt;p&gt;About WebGL: &lt;a href=&quot;https://www.khronos.org/webgl/&quot;&gt;khronos.org/webgl&lt;/a&gt;&lt;/p&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;ZORB 3D&lt;/b&gt; is built with Qt, Qt WebEngine, QScintilla, assimp, libarchive, libjpeg-turbo and nlohmann/json.&lt;/p&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>Documenten</translation>
    </message>
    <message>
        <source>ReadMe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dependencies</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Credits</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Initializing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ZORB 3D BETA Release</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version %1.%2  Build %3</source>
        <translation>Versie %1.%2  Build %3</translation>
    </message>
    <message>
        <source>Loading User Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Checking Dependencies</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The general settings file %1 could not be read. It is kept as it is and will not be saved when ZORB 3D closes; correct or delete it to save settings again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Starting ZORB 3D Version %1.%2  Build %3</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ZORB 3D will allow you to Translate the Interface Text into your own Language. Contact us for Details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm Language Change</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do Not Change</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change Language?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Changing Language will Remove Scene Script</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zorb3d::TgwsMainTabFrame</name>
    <message>
        <source>File</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Base Scene</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto Export o3dtgz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Direct Export of o3dtgz File to same Path of Imported 3D Model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reverse Triangles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Normalize Data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Paths</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zorb3d::TgwsSetBaseSceneForm</name>
    <message>
        <source> Set Base Scene</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Base Scene</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished">Sluiten</translation>
    </message>
    <message>
        <source>Set Scene Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Current Scene to Base Scene List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Selected Scene from List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove Selected Scene from List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loaded</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zorb3d::TgwsViewPanelFrame</name>
    <message>
        <source>Scene</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Source</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Forward</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Home</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Base Scene</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Capture Scene</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The same script error occurred %1 more times</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 more script errors were not shown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown Error</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zorb3d::TssfSplashScreenForm</name>
    <message>
        <source>Start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Splash Screen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
