namespace kestrova { int testSupportAnchor = 0; }
