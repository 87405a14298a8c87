namespace kestrova { int maintenanceAnchor = 0; }
