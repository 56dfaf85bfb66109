#include "EditorViews/TextStyle.hpp"

#include "KeyboardViews/PointSizedFont.hpp"

namespace velk {

QFont TextStyle::title3() { return PointSizedFont::system(15); }

QFont TextStyle::headline() { return PointSizedFont::system(13, QFont::Bold); }

QFont TextStyle::body() { return PointSizedFont::system(13); }

QFont TextStyle::subheadline() { return PointSizedFont::system(11); }

QFont TextStyle::footnote(QFont::Weight weight) { return PointSizedFont::system(10, weight); }

}  // namespace velk
