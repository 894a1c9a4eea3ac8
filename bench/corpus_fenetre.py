#!/usr/bin/env python3
"""Writes the corpus of the window benchmark: 150,000 small files in 50,000
groups of 3 identical files, spread over 150 folders of 1,000 files.

    bench/corpus_fenetre.py DIR
"""
import os
import sys

racine = sys.argv[1]
for dossier in range(150):
    os.makedirs(os.path.join(racine, f"d{dossier:03}"), exist_ok=True)
for groupe in range(50_000):
    contenu = (f"groupe {groupe} " * (1 + groupe % 20)).encode()
    for copie in range(3):
        n = groupe * 3 + copie
        dossier = (groupe + copie * 53) % 150
        with open(os.path.join(racine, f"d{dossier:03}", f"f{n:06}.txt"), "wb") as f:
            f.write(contenu)
