/*
 * Writes a mesh as a COLLADA 1.4.1 text document through a DocumentStream, in a plain form or an
 * OBJ form. Write always emits the head, effect, geometry and scene sections in that order and
 * then commits, so the target is replaced only after the whole document is out. FormParts carries
 * the choices that differ between the forms: shading element, transparent colour, outer node,
 * diffuse line and texture image. The head, effect and scene writers read it, while the geometry
 * depends only on the mesh. Positions, normals and texture coordinates are written as three float
 * sources. The triangle list addresses them with a fixed index pattern per triangle rather than
 * stored indices.
 */
#include "ColladaWriter.h"

#include <QCoreApplication>
#include <charconv>
#include <cmath>
#include <initializer_list>

#include "DocumentStream.h"
#include "Numbers.h"

namespace zorb3d {

namespace {

// Gives tr() the "ColladaWriter" translation context for the status message written by Write.
struct Texts {
  Q_DECLARE_TR_FUNCTIONS(ColladaWriter)
};

enum class Form { Plain, Obj };

// The diffuse text is copied as-is between the diffuse tags, and imageName is only read when
// texture is true.
struct FormParts {
  Form form;
  bool texture;         // OBJ form with the first material's diffuse texture
  std::string diffuse;  // the diffuse colour line
  std::string imageName;
};

void WriteLines(DocumentStream& out, std::initializer_list<std::string_view> lines) {
  for (std::string_view line : lines) out.WriteLine(line);
}

// Reserves 24 characters, more than the 20 digits of the largest 64-bit unsigned value, and
// advances by the digits that to_chars actually wrote.
void PutCount(DocumentStream& out, std::size_t value) {
  char* room = out.Room(24);
  out.Advance(std::size_t(std::to_chars(room, room + 24, value).ptr - room));
}

// Reserves 32 characters and advances by the length that FormatNumberInto returns.
void PutNumber(DocumentStream& out, double value) { out.Advance(FormatNumberInto(out.Room(32), value)); }

// "<prefix>count<suffix>" as one line.
void WriteCountLine(DocumentStream& out, std::string_view prefix, std::size_t count, std::string_view suffix) {
  out.Put(prefix);
  PutCount(out, count);
  out.Put(suffix);
  out.EndLine();
}

// Values of an array line: separated by single spaces, no trailing space. The line ends with the
// function that writes it.
class ArrayLine {
 public:
  explicit ArrayLine(DocumentStream& out) : out_(out) {}
  // Puts a space before every value but the first and returns the stream for the caller to write
  // the value, so Next().Put("a"); Next().Put("b") gives "a b".
  DocumentStream& Next() {
    if (!first_) out_.Put(' ');
    first_ = false;
    return out_;
  }

 private:
  DocumentStream& out_;
  bool first_ = true;
};

// Writes each vertex entry's position texts as read, in vertex order, so a position shared by
// several triangles is repeated once per corner; this is what lets index 3k+c address corner c of
// triangle k.
void WritePositions(DocumentStream& out, const DocumentMesh& mesh) {
  ArrayLine line(out);
  const PositionList& positions = *mesh.triangles.positions;
  for (std::size_t k = 0; k < mesh.VertexCount(); ++k)
    for (std::string_view text : positions.Texts(mesh.triangles.Corner(k))) line.Next().Put(text);
  out.EndLine();
}

void WriteNormals(DocumentStream& out, const DocumentMesh& mesh) {
  ArrayLine line(out);
  // Normals read as text take precedence over computed values; with neither, the array line is
  // empty, matching a NormalCount of 0.
  if (mesh.normalTexts) {
    for (const TextTriple& normal : *mesh.normalTexts)
      for (std::string_view text : normal) line.Next().Put(text);
  } else if (mesh.normalValues) {
    for (const Vec3& normal : *mesh.normalValues)
      for (double value : normal) PutNumber(line.Next(), value);
  }
  out.EndLine();
}

void WriteTextureCoordinates(DocumentStream& out, const DocumentMesh& mesh) {
  ArrayLine line(out);
  // Without texture coordinates every vertex entry still gets a "1 0" pair, so the map source has
  // VertexCount pairs and the TEXCOORD indices 3k+c stay in range.
  if (!mesh.HasTextureCoordinates()) {
    for (std::size_t k = 0; k < mesh.VertexCount(); ++k) line.Next().Put(std::string_view("1 0"));
    out.EndLine();
    return;
  }
  // One pair per entry of textureCorners; each entry is an index into textureCoordinates, or
  // kNoTextureCorner, which writes "0 0".
  for (const std::uint32_t corner : *mesh.textureCorners) {
    if (corner == kNoTextureCorner) {
      line.Next().Put(std::string_view("0 0"));
    } else {
      const TextPair& uv = (*mesh.textureCoordinates)[corner];
      line.Next().Put(uv[0]);
      line.Next().Put(uv[1]);
    }
  }
  out.EndLine();
}

// Vertex, normal and texture coordinate index of each corner: 3k k 3k 3k+1 k 3k+1 3k+2 k 3k+2.
// Each of the four numbers of a triangle is formatted once and copied where it recurs.
void WriteIndices(DocumentStream& out, std::size_t triangles) {
  ArrayLine line(out);
  // Fixed buffers of 24 characters each, large enough for any 64-bit decimal; the views in numbers
  // point into them and are refreshed for each triangle.
  std::array<std::array<char, 24>, 4> texts;  // 3k, 3k+1, 3k+2, k
  std::array<std::string_view, 4> numbers;
  for (std::size_t k = 0; k < triangles; ++k) {
    const std::array<std::size_t, 4> values{3 * k, 3 * k + 1, 3 * k + 2, k};
    for (std::size_t i = 0; i < 4; ++i) {
      const auto end = std::to_chars(texts[i].data(), texts[i].data() + texts[i].size(), values[i]).ptr;
      numbers[i] = std::string_view(texts[i].data(), std::size_t(end - texts[i].data()));
    }
    // Each corner writes vertex, normal and texture index; for k = 2 the numbers are 6, 7, 8 and
    // 2, and the triangle adds "6 2 6 7 2 7 8 2 8".
    for (std::size_t corner = 0; corner < 3; ++corner) {
      line.Next().Put(numbers[corner]);
      line.Next().Put(numbers[3]);
      line.Next().Put(numbers[corner]);
    }
  }
  out.EndLine();
}

// The alpha is always 1, so ColourLine("1", "0", "0") gives "<color>1 0 0 1</color>".
std::string ColourLine(std::string_view red, std::string_view green, std::string_view blue) {
  std::string line = "<color>";
  line.append(red).append(" ").append(green).append(" ").append(blue).append(" 1</color>");
  return line;
}

// Each option component goes through ColourChannel, so every channel is 0 or 1; components 200,
// 100 and 0 give "<color>1 0 0 1</color>".
std::string ModelColourLine(const ConverterOptions& options) {
  const auto channel = [](int component) { return std::to_string(ColourChannel(component)); };
  return ColourLine(channel(options.ModelColorRed), channel(options.ModelColorGreen), channel(options.ModelColorBlue));
}

// The created and modified elements are left empty. The image library is written only for the
// textured OBJ form, and its init_from is imageName.
void WriteHead(DocumentStream& out, const FormParts& parts) {
  WriteLines(out, {"<COLLADA version=\"1.4.1\">", "<asset>", "<contributor>", "<author>norvane</author>"});
  out.Put(std::string_view("<authoring_tool>norvane | ZORB 3D "));
  out.Put(kProductAddress);
  out.WriteLine("</authoring_tool>");
  WriteLines(out,
             {"</contributor>", "<up_axis>Y_UP</up_axis>", "<created></created>", "<modified></modified>", "</asset>"});
  if (parts.texture) {
    WriteLines(out, {"<library_images>", "<image id=\"texture0\" name=\"texture0\">"});
    out.Put(std::string_view("<init_from>"));
    out.Put(parts.imageName);
    out.WriteLine("</init_from>");
    WriteLines(out, {"</image>", "</library_images>"});
  }
}

// The forms differ in three lines here: OBJ uses phong with transparent colour 1 1 1 1, the plain
// form uses blinn with 1 1 1 0. The diffuse line comes from parts.
void WriteEffect(DocumentStream& out, const FormParts& parts) {
  const bool obj = parts.form == Form::Obj;
  WriteLines(out, {"<library_materials>",
                   "<material id=\"material0\" name=\"material0\">",
                   "<instance_effect url=\"#material0-fx\"></instance_effect>",
                   "</material>",
                   "</library_materials>",
                   "<library_effects> ",
                   "<effect id=\"material0-fx\">",
                   "<profile_COMMON>",
                   "<newparam sid=\"texture0-surface\">",
                   "<surface type=\"2D\">",
                   "<init_from>texture0</init_from>",
                   "<format>R8G8B8</format> ",
                   "</surface>",
                   "</newparam>",
                   "<newparam sid=\"texture0-sampler\">",
                   "<sampler2D>",
                   "<source>texture0-surface</source>",
                   "<minfilter>LINEAR</minfilter>",
                   "<magfilter>LINEAR</magfilter>",
                   "</sampler2D>",
                   "</newparam>",
                   "<technique sid=\"common\">",
                   obj ? "<phong>" : "<blinn> ",
                   "<emission>",
                   "<color>0 0 0 1</color>",
                   "</emission>",
                   "<ambient> ",
                   "<color>0.05 0.05 0.05 1</color>",
                   "</ambient>",
                   "<diffuse>",
                   parts.diffuse,
                   "</diffuse>",
                   "<specular>",
                   "<color>0.05 0.05 0.05 1</color>",
                   "</specular> ",
                   "<shininess> ",
                   "<float>0</float>",
                   "</shininess>",
                   "<reflective>",
                   "<color>0 0 0 1</color>",
                   "</reflective>",
                   "<reflectivity>",
                   "<float>0</float>",
                   "</reflectivity>",
                   "<transparent>",
                   obj ? "<color>1 1 1 1</color>" : "<color>1 1 1 0</color>",
                   "</transparent>",
                   "<transparency>",
                   "<float>0</float>",
                   "</transparency>",
                   "<index_of_refraction>",
                   "<float>0</float>",
                   "</index_of_refraction>",
                   obj ? "</phong>" : "</blinn>",
                   "</technique>",
                   "</profile_COMMON>",
                   "</effect>",
                   "</library_effects>"});
}

// A float array source: its array line, then its accessor with the given parameter lines.
void WriteSource(DocumentStream& out, std::string_view name, std::size_t count, std::size_t stride,
                 void (*writeArray)(DocumentStream&, const DocumentMesh&), const DocumentMesh& mesh,
                 std::initializer_list<std::string_view> params) {
  // The caller has already written the opening source line; this closes it. float_array counts
  // values (count times stride) while the accessor counts elements, so 12 vertices with stride 3
  // give 36 and 12.
  std::string prefix = "<float_array id=\"mesh0-lib-";
  prefix.append(name).append("-array\" count=\"");
  WriteCountLine(out, prefix, count * stride, "\">");
  writeArray(out, mesh);
  WriteLines(out, {"</float_array>", "<technique_common>"});
  std::string suffix = "\" source=\"#mesh0-lib-";
  suffix.append(name).append("-array\" stride=\"").append(std::to_string(stride)).append("\">");
  WriteCountLine(out, "<accessor count=\"", count, suffix);
  WriteLines(out, params);
  WriteLines(out, {"</accessor>", "</technique_common>", "</source>"});
}

void WriteGeometry(DocumentStream& out, const DocumentMesh& mesh) {
  // Must match what WriteTextureCoordinates writes: one pair per textureCorners entry when
  // coordinates exist, otherwise one "1 0" pair per vertex entry.
  const std::size_t texCoordCount = mesh.HasTextureCoordinates() ? mesh.textureCorners->size() : mesh.VertexCount();
  WriteLines(out, {"<library_geometries>", "<geometry id=\"mesh0-lib\" name=\"mesh0\">", "<mesh>",
                   "<source id=\"mesh0-lib-positions\" name=\"position\">"});
  // The same X, Y and Z parameter lines serve both the position and the normal accessor.
  const std::initializer_list<std::string_view> xyz = {
      "<param name=\"X\" type=\"float\"/>", "<param name=\"Y\" type=\"float\"/>", "<param name=\"Z\" type=\"float\"/>"};
  WriteSource(out, "positions", mesh.VertexCount(), 3, WritePositions, mesh, xyz);
  out.WriteLine("<source id=\"mesh0-lib-normals\" name=\"normal\">");
  WriteSource(out, "normals", mesh.NormalCount(), 3, WriteNormals, mesh, xyz);
  out.WriteLine("<source id=\"mesh0-lib-map\" name=\"map\">");
  WriteSource(out, "map", texCoordCount, 2, WriteTextureCoordinates, mesh,
              {"<param name=\"U\" type=\"float\"></param>", "<param name=\"V\" type=\"float\"></param>"});
  WriteLines(out, {"<vertices id=\"mesh0-lib-vertices\">",
                   "<input semantic=\"POSITION\" source=\"#mesh0-lib-positions\"/>", "</vertices>"});
  // The triangle count is VertexCount / 3. The three inputs with offsets 0, 1 and 2 make each
  // corner in p take three indices, which is the triple WriteIndices writes.
  WriteCountLine(out, "<triangles count=\"", mesh.TriangleCount(), "\" material=\"material0\">");
  WriteLines(out, {"<input offset=\"0\" semantic=\"VERTEX\" source=\"#mesh0-lib-vertices\"></input>",
                   "<input offset=\"1\" semantic=\"NORMAL\" source=\"#mesh0-lib-normals\"></input>",
                   "<input offset=\"2\" semantic=\"TEXCOORD\" source=\"#mesh0-lib-map\"></input>", "<p>"});
  WriteIndices(out, mesh.TriangleCount());
  WriteLines(out, {"</p>", "</triangles>", "</mesh>", "</geometry>", "</library_geometries>"});
}

// The OBJ form wraps the mesh node in an outer Component_1 node, which the extra closing tag below
// ends.
void WriteScene(DocumentStream& out, const FormParts& parts) {
  const bool obj = parts.form == Form::Obj;
  WriteLines(out, {"<library_visual_scenes>", "<visual_scene id=\"VisualSceneNode\" name=\"VisualScene\">"});
  if (obj) {
    WriteLines(out, {"<node id=\"Component_1\" name=\"Component_1\">", "<node id=\"mesh0\" name=\"mesh0\">"});
  } else {
    out.WriteLine("<node id=\"node\" name=\"node\">");
  }
  WriteLines(out, {"<instance_geometry url=\"#mesh0-lib\">", "<bind_material>", "<technique_common>",
                   "<instance_material symbol=\"material0\" target=\"#material0\">"});
  // Binds the UVSET0 coordinate set named by the textured diffuse line to the TEXCOORD input;
  // without a texture it is left out.
  if (parts.texture)
    out.WriteLine("<bind_vertex_input semantic=\"UVSET0\" input_semantic=\"TEXCOORD\"></bind_vertex_input>");
  WriteLines(out,
             {"</instance_material>", "</technique_common>", "</bind_material>", "</instance_geometry>", "</node>"});
  if (obj) out.WriteLine("</node>");
  WriteLines(out, {"</visual_scene>", "</library_visual_scenes>", "<scene>",
                   "<instance_visual_scene url=\"#VisualSceneNode\"/>", "</scene>", "</COLLADA>"});
}

// DocumentStream throws an Error on any failed write or commit, so a failure stops Write before
// Commit replaces the target.
void Write(const QString& target, const DocumentMesh& mesh, const FormParts& parts, StatusChannels& status) {
  Report(status, Texts::tr("Preparing Data for Conversion"));
  mesh.triangles.positions->ReleaseWorkingData();  // only the texts are written
  DocumentStream out(target);
  WriteHead(out, parts);
  WriteEffect(out, parts);
  WriteGeometry(out, mesh);
  WriteScene(out, parts);
  out.Commit();
}

}  // namespace

// Rounds component / 255 to the nearest whole number: 127 gives 0 (0.498), 128 gives 1 (0.502).
int ColourChannel(int component) { return int(std::lround(component / 255.0)); }

void WriteDocument(const QString& target, const DocumentMesh& mesh, const ConverterOptions& options,
                   StatusChannels& status) {
  // Plain form: no texture, the model colour as the diffuse line, and no image name.
  Write(target, mesh, {Form::Plain, false, ModelColourLine(options), {}}, status);
}

void WriteObjDocument(const QString& target, const DocumentMesh& mesh, const std::optional<DocumentMaterial>& material,
                      const ConverterOptions& options, StatusChannels& status) {
  // Starts from the model colour, which stays the diffuse line when the material has neither a
  // usable texture nor a kd colour.
  FormParts parts{Form::Obj, false, ModelColourLine(options), {}};
  // A texture is used only when the mesh has texture coordinates, a material exists, and its
  // diffuse texture name is not empty; it then takes precedence over the kd colour.
  parts.texture = mesh.HasTextureCoordinates() && material && !material->diffuseTexture.empty();
  if (parts.texture) {
    parts.diffuse = "<texture texture=\"texture0\" texcoord=\"UVSET0\"></texture>";
    // Only the part after the last separator is written as the image name; the folder part of the
    // map_kd text is dropped.
    parts.imageName = std::string(NameAfterLastSeparator(material->diffuseTexture));
  } else if (material && material->diffuseColour) {
    const auto& kd = *material->diffuseColour;
    // The kd texts are written as read, with no rounding to 0 or 1, unlike the model colour.
    parts.diffuse = ColourLine(kd[0], kd[1], kd[2]);
  }
  Write(target, mesh, parts, status);
}

}  // namespace zorb3d
