namespace kestrova { int screensAnchor = 0; }
