#pragma once

class TForm1;
class TForm4;

// The mass-checking dialog in the program: created hidden once the main
// window exists, with the words saved in Option.ini, kept until the end, and
// reporting its runs in the shared progress window.
TForm4* CreerForm4(TForm1& fenetre);

// Close: the dialog's words back into Option.ini; a failure is told to the
// user.
void EnregistrerMotsCochage(TForm1& fenetre, const TForm4& form4);
