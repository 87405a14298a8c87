namespace kestrova { int convertAnchor = 0; }
