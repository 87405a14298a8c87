#pragma once
// Content of dynamic zones, sent on its own without resending the program:
// the data of all dynamic zones of a screen (command A306h), one text page
// of a dynamic zone 2 (A402h) and one picture of a dynamic zone 2 as bit
// planes (A403h). They read the documents held in memory, which every edit
// has saved.
#include "convert/ConvertTypes.h"
#include "model/DocumentStore.h"

namespace kestrova {

class ConversionContext;

// The body of one dynamic zone (kind 6): header, sound part, effect bytes,
// u32 content length and content (plain text and pictures of its file list,
// the placeholder page when the list is empty). Refused when the zone does
// not lie within the screen or a setting does not fit its field.
ConvertResult BuildDynamicAreaBody(const Json& zone, int zoneNumber, const ScreenValues& screen,
                                   ConversionContext& context);

// A3 06 01, u16 count of what follows, then FF 00 to delete all dynamic
// zones, or 00, the number of dynamic zones and per zone its u16 body length
// and body. The zones are all zones of "Area_type" 6 of all programs, in
// program and zone order, numbered from 0. programs is the screen's
// "Project"; media paths are looked for in programFolder's media folders.
ConvertResult BuildDynamicAreaData(const Json& screenRecord, const Json& programs, bool deleteAll,
                                   const QString& programFolder = QString());
ConvertResult BuildDynamicAreaData(const DocumentStore& store, int screenIndex, bool deleteAll);

// Whether a page of a dynamic zone 2 (its position in the zone's
// "Area_lstfile") can be named to the controller, which numbers pages in
// one byte: false, with the reason, for a page beyond 255.
bool DynamicArea2PageFits(long long page, QString& reason);

// A4 02 01 00 00, the file's position in the zone's list, u16 byte count and
// the text of that ".txt" file in the ANSI code page.
ConvertResult BuildDynamicArea2PageData(const Json& programs, int programIndex, int zoneIndex, int fileIndex,
                                        const QString& programFolder = QString());

// The packed planes of one picture file of a dynamic zone 2 at the zone's
// size, for the screen's colour settings (corrected as for a program file).
ConvertResult BuildDynamicArea2DotData(const Json& programs, const Json& screenRecord, int programIndex,
                                       int zoneIndex, int fileIndex, const QString& programFolder = QString());

} // namespace kestrova
