// Makes the files that hold drawings, which a sample table cannot describe. The tests use it, too.
// Failures are thrown as std::runtime_error.
#pragma once

#include <filesystem>
#include <vector>

#include "Z6Hi/selection/shape_records.h"
#include "Z6Hi/selection/trade_records.h"
#include "platform/runtime/Buffer.h"

namespace host {

struct TradeArticle {
  B_String code;
  int typeByte = 64;
  std::vector<B_String> designations{};
  std::vector<z6hi::skopufferhiprfet> sketch{};  // the writer gives the records their keys
};

// A sketch record in stored form. Each element is its kind, its class and its values, an arc's
// followed by its two angles.
z6hi::skopufferhiprfet sketchRecordOf(const std::vector<std::vector<short>>& elements);

// A type-list file whose index has the articles in this order.
void writeTypeList(const std::filesystem::path& file, const std::vector<TradeArticle>& articles);

using Bytes = std::vector<std::byte>;

struct StoredShape {
  B_String name;
  std::vector<Bytes> chunks;  // each a run of items
};

template <class Element>
void addItem(Bytes& chunk, short type, const std::vector<Element>& elements) {
  const z6hi::shapes::ItemHead head{type, static_cast<short>(elements.size()), sizeof(Element)};
  for (const ConstBuffer part : {ConstBuffer(bufferOf(head)), std::as_bytes(std::span(elements))}) {
    chunk.insert(chunk.end(), part.begin(), part.end());
  }
}

void writeShapeFile(const std::filesystem::path& file, const std::vector<StoredShape>& shapes);

// The files that trade_articles.toml and shapes.toml describe.
void writeSampleDrawings(const std::filesystem::path& directory);

}  // namespace host
