// The resource library needs one translation unit of its own; the data
// itself is compiled in by qt_add_resources.
namespace kestrova { int resourcesAnchor = 0; }
