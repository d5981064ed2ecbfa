/*
 * Builds the type list and the shape file from two TOML tables. The tables are first read into
 * TradeArticle and StoredShape values, and the two writers then turn these into keyed records. In
 * the type list the order of writing matters: an article's position goes into the keys of its
 * sketches and into the index, so the article is written before its sketches and the index last.
 */
#include "host/samples/drawings.h"

#include "host/directories.h"
#include "host/samples/toml_reading.h"
#include "platform/records/KeyedFileWriter.h"

namespace host {
namespace {

using namespace z6hi;

// Both files are keyed on characters 1 to 12, so every record has to begin with its key.
const std::vector<std::string> kTwelveCharacterKey = {"1-12"};

toml::table tableNamed(const char* name) {
  return toml::parse_file((sampleTableDirectory() / name).native());
}

std::vector<std::vector<short>> rowsOf(Node node) {
  std::vector<std::vector<short>> rows;
  for (const toml::node& row : elementsOf(node)) rows.push_back(shortsOf(Node(row)));
  return rows;
}

// Pads the record to its full length first, so that each designation has a place to be written to.
// Designations are padded to the width of their field.
B_String articleRecordOf(const TradeArticle& article) {
  B_String record = trade::articleKey(article.code).padded(trade::kArticleLength);
  for (std::size_t line = 0; line < article.designations.size(); ++line) {
    const Field field = trade::kDesignations.at(line);
    record.setMid(field.first, article.designations[line].padded(field.width()));
  }
  return record;
}

std::vector<TradeArticle> readArticles() {
  const toml::table content = tableNamed("trade_articles.toml");
  // At this scale 94 units by 94 just fill a row's sketch box.
  const std::vector<short> halfSize = {trade::kExtent, 0, 0, 0, 0, 0, 0, 94, 0};
  std::vector<TradeArticle> articles;
  for (const toml::node& node : elementsOf(content["article"])) {
    const Node entry(node);
    const std::vector<short> types = shortsOf(entry["types"]);
    // Types 2 and 3 give 64 + 2 + 8 * 3 = 90.
    TradeArticle article{stringOf(entry["code"]), 64 + types.at(0) + 8 * types.at(1)};
    for (const toml::node& line : elementsOf(entry["lines"])) {
      article.designations.push_back(stringOf(Node(line)));
    }
    // Sketches are looked up by name, so articles can share one. An unknown name gives no rows,
    // which leaves just the extent and the end mark.
    auto elements = rowsOf(content["sketch"][entry["sketch"].value_or("")]);
    elements.insert(elements.begin(), halfSize);
    elements.push_back({trade::kEnd, 0});
    article.sketch = {sketchRecordOf(elements)};
    articles.push_back(article);
  }
  return articles;
}

StoredShape shapeOf(Node entry) {
  std::vector<rasterseite> outline;
  const std::vector<short> path = shortsOf(entry["path"]);
  // Steps by one point, two numbers, so each line starts where the last one ended. The path 0, 0,
  // 9, 0, 9, 5 gives the lines (0, 0) to (9, 0) and (9, 0) to (9, 5). The outline closes only if
  // the path repeats its first point.
  for (std::size_t i = 0; i + 3 < path.size(); i += 2) {
    outline.push_back({path[i], path[i + 1], path[i + 2], path[i + 3], u'l'});
  }
  for (const std::vector<short>& v : rowsOf(entry["arcs"])) {
    outline.push_back({v.at(0), v.at(1), v.at(2), v.at(3), u'a', u' ', v.at(4), v.at(5), v.at(6),
                       v.at(7), v.at(8)});
  }
  std::vector<prssatz> lines;
  for (const std::vector<short>& v : rowsOf(entry["lines"])) {
    lines.push_back({v.at(0), v.at(1), v.at(2), v.at(3), v.at(4)});
  }
  Bytes chunk;
  // Both items go into the same chunk, outline first. An empty list still adds its head, with a
  // count of 0.
  addItem(chunk, shapes::kRasterItem, outline);
  addItem(chunk, shapes::kLineItem, lines);
  return {stringOf(entry["name"]), {chunk}};
}

}  // namespace

skopufferhiprfet sketchRecordOf(const std::vector<std::vector<short>>& elements) {
  skopufferhiprfet record;
  // Taken by value, because an arc's numbers are cut short below.
  for (std::vector<short> values : elements) {
    // The count is raised before it is used as the index, so elements are numbered from 1 and
    // anzahl ends as their number.
    StoredSketchElement& element = record.elemente(++record.anzahl);
    element.art = values.at(0);
    element.klasse = values.at(1);
    if (element.art == trade::kArc) {
      element.winkel[0] = values.at(5);
      element.winkel[1] = values.at(6);
      // Drops the angles, so that the loop below stores just the numbers at 2 to 4, as werte(1) to
      // werte(3).
      values.resize(5);
    }
    for (int i = 2; i < std::ssize(values); ++i) element.werte(i - 1) = B_mklS(values[i]);
  }
  return record;
}

void writeTypeList(const std::filesystem::path& file, const std::vector<TradeArticle>& articles) {
  platform::KeyedFileWriter writer(file, kTwelveCharacterKey);
  posindexhiprfet index;
  index.kennung = trade::indexKey();
  for (const TradeArticle& article : articles) {
    const B_String record = articleRecordOf(article);
    TradeIndexEntry& entry = index.eintraege(++index.anzahl);
    entry.satzpos = writer.add(bufferOf(record));
    entry.typbyte = B_Chr(article.typeByte);
    // Each part is a copy, so the caller's sketches do not receive the keys. The sequence starts
    // at 1 for each article.
    for (short sequence = 0; skopufferhiprfet part : article.sketch) {
      part.kennung = trade::sketchKey(entry.satzpos, ++sequence);
      writer.add(bufferOf(part));
    }
  }
  writer.add(bufferOf(index));
  writer.finish();
}

void writeShapeFile(const std::filesystem::path& file, const std::vector<StoredShape>& shapes) {
  platform::KeyedFileWriter writer(file, kTwelveCharacterKey);
  const auto add = [&](const B_String& key, ConstBuffer content) {
    Bytes record(bufferOf(key).begin(), bufferOf(key).end());
    record.insert(record.end(), content.begin(), content.end());
    writer.add(record);
  };
  for (const StoredShape& shape : shapes) {
    // Six numbers, of which the first is the count of chunks and the rest are 0.
    const std::array<short, 6> header = {static_cast<short>(shape.chunks.size())};
    // The header takes number 0 and the chunks count from 1, so a shape with two chunks becomes
    // three records.
    add(shapes::chunkKey(u"V", shape.name, 0), bufferOf(header));
    for (short number = 0; const Bytes& chunk : shape.chunks) {
      add(shapes::chunkKey(u"D", shape.name, ++number), chunk);
    }
  }
  writer.finish();
}

void writeSampleDrawings(const std::filesystem::path& directory) {
  writeTypeList(directory / "stamm/HLZLISTE.TYP", readArticles());

  const toml::table content = tableNamed("shapes.toml");
  std::vector<StoredShape> stored;
  for (const toml::node& entry : elementsOf(content["shape"])) {
    stored.push_back(shapeOf(Node(entry)));
  }
  writeShapeFile(directory / "stamm/form.dat", stored);
}

}  // namespace host
