// The small readers through which the unfold stages read their settings: each takes the current unfold model's
// unfold data, copies one row of its unfold conditions (or of the hole-analysis options or unfold factors) and
// hands back a column or a few, lengths converted from millimetres to metres where said. Unless said otherwise a
// reader answers 0, or -1 (outputs untouched) when there is no unfold model, no unfold data, no condition object
// or the row cannot be read; a reader that "clears" sets its outputs to 0 or false first.
#pragma once

#include "platform/base/Export.h"
#include "platform/text/WStr.h"

// StrchSide into `mode`, and into `wholeBend` 1 when StrchType is 0 (the deduction is that of the whole bend),
// else 0.
ZRL_EXPORT int zjx_getunfcon_bendcalcmode(int* mode, int* wholeBend);
// DeductionDecimalPlaces; -1 on failure.
ZRL_EXPORT int zjx_getunfcon_deductiondigits();

// IRZeroToBend; -1 on failure. The second form hands that answer out and always answers 0.
ZRL_EXPORT int zjx_getunfcon_irzerotobend();
ZRL_EXPORT int zjx_getunfcon_irzerotobend_out(int* value);
ZRL_EXPORT int zjx_getunfcon_revshape(int* value);
ZRL_EXPORT int zjx_getunfcon_lenmode1(int* value);
ZRL_EXPORT int zjx_getunfcon_len1(double* value);
ZRL_EXPORT int zjx_getunfcon_arcradiustype(int* value);
ZRL_EXPORT int zjx_getunfcon_arcradius(double* value);
ZRL_EXPORT int zjx_getunfcon_splinelen(double* value);
ZRL_EXPORT int zjx_getunfcon_chkint(bool* value);
ZRL_EXPORT int zjx_getunfcon_presstorefline(bool* value);
// Clears; the other three (the distance in metres) only when the option is on.
ZRL_EXPORT int zjx_getunfcon_reflinecone(bool* on, int* divideCount, int* insertPattern, double* distance);
// Clears; the size (metres) only when the option is on.
ZRL_EXPORT int zjx_getunfcon_wirejoint(bool* on, double* size);
// Clears; distance and pitch in metres, each only when its column is not 0. 1, or 0 without unfold data.
ZRL_EXPORT int zjx_readunfcon_centerpunch(bool* on, double* distance, double* pitch, int* number);
// Clears, then the reader above; 1 when it answered 1, else 0.
ZRL_EXPORT int zjx_getunfcon_centerpunch(bool* on, double* distance, double* pitch, int* number);
// From the current unfold conditions, or else straight from the unfold-condition table; false when neither
// can be read.
ZRL_EXPORT bool zjx_getunfcon_projectbendlinehole();

// Hole-analysis options.
ZRL_EXPORT bool zjx_getfhlanl_revholeover();
ZRL_EXPORT int zjx_getfhlanl_revholetype();
ZRL_EXPORT int zjx_getfhlanl_revholevalue(double* value);
// Clears; type and value only when the first option is on. Always 0.
ZRL_EXPORT int zjx_getfhlanl_revhole(int* over, int* type, double* value);
// The circular-tube and square-tube options: the flags and seven values each (circle, square, rectangle, oval,
// single-D, double-D, rounded rectangle).
ZRL_EXPORT int zjx_readfhlanl_tube(bool* ctubeOn, double ctube[7], bool* stubeOn, double stube[7]);
// Clears, then the reader above.
ZRL_EXPORT int zjx_getfhlanl_tube(bool* ctubeOn, double ctube[7], bool* stubeOn, double stube[7]);

// The fifteen unfold factors in the order RFactor, RrFrFactor, RrRange1, RrRange2, FrRange1, FrRange2, RrPunch1,
// RrPunch2, FrPunch1, FrPunch2, FrNeutFact1, FrNeutFact2, RrNeutFact1, RrNeutFact2, RrNeutFact3: from the current
// unfold data, or without an unfold model from the material's row.
ZRL_EXPORT int zjx_getunfdat_factors(const char* material, int materialCode, double out[15]);

class CNoxUnfoldData;

// The slit row of the material (values unconverted). Clears; -1 without unfold data or when the row cannot be
// read; 0 with everything 0 when the conditions do not ask for slit processing; -2 when the material has more
// than one slit row.
ZRL_EXPORT int zjx_getunfslt_record(const zrl::WStr& material, int* targValue, double* targWidth, double* targDepth,
                                    int* procType, int* procValue, double* procWidth, double* procDepth);
// The same, reporting "IDS_NoxERRLOG_251" for a material with several slit rows and going on with zeros; the
// process values are 0 unless the process type is 1 or 2. 0, or -1.
ZRL_EXPORT int zjx_getunfslt_data(const zrl::WStr& material, int* procType, int* targValue, double* targWidth,
                                  double* targDepth, int* procValue, double* procWidth, double* procDepth);

// The relief-hole settings of the material: its own row, or the one "All Materials" row (lengths in metres; the
// arc and position kinds 1 or 2). A query of several rows none of which is the material's own gives a cleared
// row. 0, or -1 when the table cannot be opened.
struct zjx_relief_hole {
    int type = 0;
    bool assistAcuteAngle = false;
    double centerPos = 0.0;
    int diameterValType = 0;
    double diameter = 0.0;
    int reliefArc = 0;
    int position = 0;
    double x = 0.0;
    double y = 0.0;
    bool checkDisposition = false;
};
ZRL_EXPORT int zjx_getrelhol_record(const zrl::WStr& material, zjx_relief_hole& out);
// Clears, then the record of the unfold data's material; 1, or -1.
ZRL_EXPORT int zjx_getrelhol_unfolddata(const CNoxUnfoldData* data, zjx_relief_hole& out);
