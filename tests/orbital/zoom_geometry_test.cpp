// The zoom tables built row by row in pieces, as a build without threads spreads them over the
// page's pauses, against the tables built at once on all cores.
#include <gtest/gtest.h>

#include "orbital/zoom.h"
#include "orbital/zoom_geometry.h"

namespace orbital {
namespace {

void ExpectSameTables(const ZoomGeometry& actual, const ZoomGeometry& expected, const std::string& what) {
  EXPECT_EQ(actual.OffsetIndex, expected.OffsetIndex) << what;
  EXPECT_EQ(actual.DistinctOffsets, expected.DistinctOffsets) << what;
  EXPECT_EQ(actual.Columns, expected.Columns) << what;
  EXPECT_EQ(actual.Cosines, expected.Cosines) << what;
}

TEST(ZoomGeometryTest, AnySplitOfTheRowsGivesTheSameTables) {
  for (const double zoom : kZoomFactors) {
    const ZoomGeometry whole = BuildZoomGeometry(zoom);
    for (const int rowsPerPiece : {1, 7, 100000}) {
      ZoomGeometryBuilder builder(zoom);
      int pieces = 0;
      while (!builder.FillNextRows(rowsPerPiece)) ++pieces;
      EXPECT_EQ(pieces, (builder.Rows() - 1) / rowsPerPiece) << "zoom " << zoom;
      ExpectSameTables(builder.Take(), whole, "zoom " + std::to_string(zoom) + ", pieces of " +
                                                  std::to_string(rowsPerPiece));
    }
  }
}

TEST(ZoomGeometryTest, AFinishedBuilderStaysFinished) {
  ZoomGeometryBuilder builder(1);
  EXPECT_FALSE(builder.Done());
  EXPECT_FALSE(builder.FillNextRows(0));
  EXPECT_TRUE(builder.FillNextRows(builder.Rows()));
  EXPECT_TRUE(builder.FillNextRows(5));
  EXPECT_TRUE(builder.Done());
}

}  // namespace
}  // namespace orbital
