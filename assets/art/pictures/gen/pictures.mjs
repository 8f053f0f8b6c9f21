#!/usr/bin/env node
// Writes the sheets of the picture games from their tables: node assets/art/pictures/gen/pictures.mjs
import * as findsame from './findsame.mjs';
import * as colorbox from './colorbox.mjs';
import * as matchparts from './matchparts.mjs';
import * as findmirror from './findmirror.mjs';
import * as puzzle from './puzzle.mjs';
import * as maze from './maze.mjs';
import * as dressup from './dressup.mjs';

for (const sheet of [findsame, colorbox, matchparts, findmirror, puzzle, maze, dressup]) console.log('wrote', sheet.build());
