#pragma once

#include <string>

// The program's texts, looked up in the table of the current interface
// language (French built in; see TableMessages for the English table).
// An unknown number or name gives an empty text.

// Message by number (4 to 435). "\n" inside a text is a line break.
const std::string& Message(int numero);

// Text of a window element, looked up by the element's name:
// - "TForm1": the caption of the main window;
// - a control or menu item of the main window by its name: "Button8",
//   "CheckBox5", "Lang1", "Nouvellerecherche1", "Label25"...;
// - an item of a choice list: the control's name, ".", the item's index
//   from 0: "RadioGroup1.0" is "Dupliqués", "RadioGroup2.2" is "Autre";
// - a column of a list view: "ListView1.Colonne0" ... "ListView1.Colonne3";
//   a fixed row caption: "ListView2.Ligne0" ... "ListView2.Ligne2";
// - a file dialog: "OpenDialog1" is its title, "OpenDialog1.Filtre" its
//   filter, "SaveDialog1.NomFichier" the proposed file name;
// - an element of another window: the window's class, ".", the name
//   ("TForm4.Edit3").
// The interface is English exactly when TexteFenetre("Lang0") is "English".
const std::string& TexteFenetre(const std::string& nom);
