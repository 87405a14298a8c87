namespace kestrova { int appAnchor = 0; }
