/*
 * Keeps the cells in one row-major vector and records which cells setCell changes, as (column,
 * row) pairs, until takeChanges hands them over and starts a fresh list. A resize or clear marks
 * everything changed instead, as does a list that has grown to the number of cells. offset checks
 * the bounds of every cell access by throwing std::out_of_range.
 */
#include "core/widgets/grid.h"

#include <stdexcept>

namespace q6 {

Grid::Grid(std::string name, int rows, int columns, int fixedRows, int fixedColumns)
    : CaptionedControl(std::move(name), ControlKind::Grid),
      rows_(rows),
      columns_(columns),
      fixedRows_(fixedRows),
      fixedColumns_(fixedColumns),
      cells_(static_cast<std::size_t>(rows * columns)) {
  setColor(colors::kWindow);
}

std::size_t Grid::offset(int column, int row) const {
  if (column < 0 || column >= columns_ || row < 0 || row >= rows_)
    throw std::out_of_range(name() + ": no cell " + std::to_string(column) + "," +
                            std::to_string(row));
  // Row-major: with 3 columns, cell (2, 1) sits at 1 * 3 + 2 = 5.
  return static_cast<std::size_t>(row * columns_ + column);
}

void Grid::setSize(int rows, int columns) {
  if (rows == rows_ && columns == columns_) return;
  std::vector<std::string> resized(static_cast<std::size_t>(rows * columns));
  // Only the top-left block that both sizes share survives, read through offset while rows_ and
  // columns_ still hold the old size.
  for (int r = 0; r < std::min(rows, rows_); ++r)
    for (int c = 0; c < std::min(columns, columns_); ++c)
      resized[static_cast<std::size_t>(r * columns + c)] = std::move(cells_[offset(c, r)]);
  rows_ = rows;
  columns_ = columns;
  cells_ = std::move(resized);
  pending_ = {.all = true, .cells = {}};
  notify(Property::Cells);
  // Checks the picked row again, so a row at or past the new row count becomes -1.
  setRow(row_);
}

void Grid::setRow(int row) {
  if (row < fixedRows_ || row >= rows_) row = -1;
  assign(row_, row, Property::ItemIndex);
}

const std::string& Grid::cell(int column, int row) const { return cells_[offset(column, row)]; }

void Grid::setCell(int column, int row, std::string text) {
  std::string& target = cells_[offset(column, row)];
  if (target == text) return;
  target = std::move(text);
  // A view that has not looked for a while repaints everything: the list stays bounded.
  if (pending_.cells.size() >= cells_.size()) pending_ = {.all = true, .cells = {}};
  if (!pending_.all) pending_.cells.emplace_back(column, row);
  notify(Property::Cells);
}

void Grid::clear() {
  for (auto& text : cells_) text.clear();
  pending_ = {.all = true, .cells = {}};
  notify(Property::Cells);
}

Grid::Changes Grid::takeChanges() { return std::exchange(pending_, {}); }

}  // namespace q6
