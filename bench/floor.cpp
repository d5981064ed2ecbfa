#include "bench/floor.h"

#include <benchmark/benchmark.h>

#include <stdexcept>

namespace bench {
namespace {

constexpr int kLeft = 100;
constexpr int kTop = 50;
constexpr int kWidth = 342;
constexpr int kSecondColumn = kLeft + 98;
constexpr int kFirstRow = kTop + 26;
constexpr int kRowHeight = 11;

}  // namespace

BareCursor::BareCursor(const std::filesystem::path& file) {
  sqlite3* database = nullptr;
  sqlite3_open_v2(file.c_str(), &database, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, nullptr);
  database_.reset(database);
  sqlite3_stmt* select = nullptr;
  sqlite3_prepare_v2(database, "SELECT data FROM record ORDER BY key0", -1, &select, nullptr);
  select_.reset(select);
}

void BareCursor::read(int count) {
  for (int i = 0; i < count; ++i) {
    if (sqlite3_step(select_.get()) != SQLITE_ROW) throw std::runtime_error("too few records");
    benchmark::DoNotOptimize(sqlite3_column_blob(select_.get(), 0));
    benchmark::DoNotOptimize(sqlite3_column_bytes(select_.get(), 0));
  }
  sqlite3_reset(select_.get());
}

BareWindow::BareWindow(int rows, std::string code, std::string description)
    : rows_(rows),
      code_(std::move(code)),
      description_(std::move(description)),
      surface_(cairo_image_surface_create(CAIRO_FORMAT_RGB24, 1280, 960), cairo_surface_destroy),
      cairo_(cairo_create(surface_.get()), cairo_destroy) {
  cairo_scale(cairo_.get(), 2, 2);
  cairo_select_font_face(cairo_.get(), "DejaVu Sans Mono", CAIRO_FONT_SLANT_NORMAL,
                         CAIRO_FONT_WEIGHT_NORMAL);
  cairo_set_font_size(cairo_.get(), 10.5);
}

void BareWindow::paintFrame() {
  const int bottom = kFirstRow + rows_ * kRowHeight;
  fill(kLeft, kTop, kWidth, bottom + 16 - kTop, 1);
  fill(kLeft + 8, bottom + 16, kWidth, 7, 0.7);
  fill(kLeft + kWidth, kTop + 7, 8, bottom + 16 - kTop, 0.7);
  fill(kLeft, kTop, kWidth, 13, 0.3);
  fill(kLeft, kTop + 14, kWidth, 12, 0.9);
  for (int row = 0; row <= rows_; ++row) fill(kLeft, kFirstRow + row * kRowHeight, kWidth, 1, 0.7);
  for (const int x : {kLeft, kSecondColumn - 4, kLeft + kWidth})
    fill(x, kTop, 1, bottom - kTop, 0.7);
  for (const int x : {kLeft + 3, kLeft + kWidth - 47, kLeft + kWidth - 23}) {
    fill(x, bottom + 2, 21, 12, 0.9);
  }
  write(kLeft + 110, kTop + 2, "Flügelsysteme Holz");
  write(kLeft + 3, kTop + 16, "System");
  write(kSecondColumn, kTop + 16, "Bezeichnung");
  write(kLeft + 9, bottom + 3, "Enter");
}

void BareWindow::paintRows() {
  for (int row = 0; row < rows_; ++row) {
    const int top = kFirstRow + row * kRowHeight + 1;
    fill(kLeft + 1, top, kWidth - 2, kRowHeight - 1, row == 0 ? 0.4 : 1);
    write(kLeft + 3, top, code_);
    write(kSecondColumn, top, description_);
  }
}

void BareWindow::fill(int x, int y, int width, int height, double grey) {
  cairo_set_source_rgb(cairo_.get(), grey, grey, grey);
  cairo_rectangle(cairo_.get(), x, y, width, height);
  cairo_fill(cairo_.get());
}

void BareWindow::write(int x, int y, const std::string& text) {
  cairo_set_source_rgb(cairo_.get(), 0.1, 0.1, 0.2);
  cairo_move_to(cairo_.get(), x, y + 8);
  cairo_show_text(cairo_.get(), text.c_str());
}

}  // namespace bench
