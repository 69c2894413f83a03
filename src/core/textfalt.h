#pragma once
// The record's text fields by their data-field number, the numbering of the
// data-field titles (setup_datafield.ini): 20 the category, 2 the film format,
// 41 the first free field. Statistics, the value lists and the Special
// window's tools keep the data-field number of what they count, check or
// change, and find the field here.
#include "volympost.h"

struct Textfält {
    QString volympost::*volym = nullptr;  // a value of the volume, or
    QString filmpost::*film = nullptr;    // a value of each film

    bool finns() const { return volym || film; }
    // The value in a volume for its film `k` (0-based): a volume's value is the
    // same for every film.
    const QString& i(const volympost& v, int k) const { return volym ? v.*volym : v.film.at(size_t(k)).*film; }
    QString& i(volympost& v, int k) const { return volym ? v.*volym : v.film.at(size_t(k)).*film; }
};

// The text field a data-field number names (the tab title 39 names the film's
// plot, 53 its notes); none (finns() false) for a number that names a flag, a
// number (the rating, the speed, the bought flag), another tab or no field.
Textfält textfält(int nummer);
