#pragma once
// Printing the map on one landscape page (TMainForm::mnuNyomtatClick): the map's 1200 x 800
// pixels scaled uniformly onto the page from its top-left corner, framed, with the application
// title as a footer.

// The factor on label font sizes while the map is printed: the map's width over the page's
// width in device pixels, as a real. Fonts on the page are sized in device pixels and then
// scaled with the map, so this keeps every label at its point size on paper. (Rounded to a whole
// number, as it once was, it gave 0 on any page 2400 pixels wide or more.)
double PrintLabelFontScale(int pageWidth);
