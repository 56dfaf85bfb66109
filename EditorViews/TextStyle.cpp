#include "EditorViews/TextStyle.hpp"

#include "KeyboardViews/PointSizedFont.hpp"

namespace velk {

QFont TextStyle::title2() { return PointSizedFont::system(17); }

QFont TextStyle::title3() { return PointSizedFont::system(title3Size); }

QFont TextStyle::headline() { return PointSizedFont::system(13, QFont::Bold); }

QFont TextStyle::body() { return PointSizedFont::system(13); }

QFont TextStyle::subheadline() { return PointSizedFont::system(11); }

QFont TextStyle::footnote(QFont::Weight weight) { return PointSizedFont::system(footnoteSize, weight); }

// The desktop's smallest style is as large as its footnotes, only heavier.
QFont TextStyle::caption2() { return PointSizedFont::system(10, QFont::Medium); }

}  // namespace velk
