#include "PairTable.h"

#include <string>

namespace quenlow {

const std::array<PairRow, 78> PairTable = {{
    {"Aries and Aries",
     "Two rams on one itinerary means nobody ever waits for the shuttle bus. Mars hands both of "
     "them the same itch, so they book the safari the morning they land and are bouncing along a "
     "dusty track by noon. The sparks fly when two cardinal fire signs each want to lead: who "
     "holds the map, who picks the rafting outfit. Once they agree to take turns, the holiday "
     "becomes one long shared dare they will retell for years."},
    {"Aries and Taurus",
     "The ram wants to sprint up the volcano before breakfast; the bull would rather linger over a "
     "long lunch in the old quarter. Mars pushes, Venus savors, and a fixed earth sign will not be "
     "hurried by anyone. They get on best when each day holds one adventure for the ram and one "
     "beautiful, well-fed hour for the bull, with no lectures in either direction."},
    {"Aries and Gemini",
     "Fire and air feed each other, so these two rarely sit still for long. The twins dig up the "
     "odd little town nobody has reviewed yet, and the ram is already lacing up boots to go and "
     "explore it. Mercury keeps the talk quick and funny while Mars keeps the pace high. The weak "
     "spot is follow-through: plans change by the hour and tickets vanish. A shared notebook of "
     "bookings and a loose daily outline keep this lively pair from scattering."},
    {"Aries and Cancer",
     "Both signs are cardinal and love to get things started, but they start in very different "
     "directions. The ram dreams of a jeep safari and a night under canvas; the crab, ruled by the "
     "Moon, longs for a boat on calm water and a visit to the places that tell a country's story. "
     "Tempers can flare when the ram rushes past a memorial the crab wanted to stand before "
     "quietly. If the ram slows down for one sunset cruise and the crab signs up for one wild "
     "morning, each comes home feeling cared for and a little braver."},
    {"Aries and Leo",
     "Loud, bright and generous, this fire pair turns any trip into an event. The ram brings the "
     "dares, the ziplines and the game drives at dawn, while the lion insists that every evening "
     "ends somewhere glamorous with attentive service and a view. Mars and the Sun both like to be "
     "in charge, so expect a standoff over who chose the better restaurant. Still, they admire "
     "each other's nerve, and a rugged safari that finishes with a final night in a grand hotel "
     "suits them both beautifully."},
    {"Aries and Virgo",
     "The maiden arrives with a printed plan, a first-aid kit and notes on the local birds; the "
     "ram arrives with a rucksack and a hunch. Mercury makes the maiden careful and curious, Mars "
     "makes the ram restless, and the clash shows the first time a detour eats half a day. Yet "
     "they fit surprisingly well on an eco-tour through rainforest or wetland, where the ram gets "
     "the thrill and the maiden gets the detail. Patience from one and flexibility from the other "
     "carry them a long way."},
    {"Aries and Libra",
     "Opposite signs pull at each other, and on holiday the pull is plain to see. The scales want "
     "a beach, a stylish market and time to choose exactly the right sandals; the ram wants to "
     "surf the biggest wave or trek inland. Venus softens Mars, though, and the two can charm each "
     "other into a deal: mornings of adventure, afternoons of shopping and a long dinner by the "
     "sea."},
    {"Aries and Scorpio",
     "Mars rules them both, and they feel it the moment a trip gets intense. The ram and the "
     "scorpion each crave adventure, so a jungle trek, a cave dive or a far-flung island suits "
     "them well. The danger is a quiet power struggle: the ram says everything out loud, the "
     "scorpion keeps score. Honest talk each night keeps the heat useful, and the memories burn "
     "bright."},
    {"Aries and Sagittarius",
     "Give these two a mountain and they will race each other to the top of it. The archer, lucky "
     "under Jupiter, loves long backpacking routes and deep-sea fishing; the ram loves anything "
     "with a hint of danger. Fire with fire means endless enthusiasm and almost no packing "
     "discipline. Someone ought to check the forecast, but they laugh off the soaked tent and plan "
     "the next summit."},
    {"Aries and Capricorn",
     "The goat plans the route a year ahead, while the ram would happily leave tomorrow. Saturn "
     "makes the goat value structure and famous sights, with museums and guided tours that teach "
     "something; Mars wants raw thrills. Both are cardinal, so each assumes the lead. When the "
     "goat handles the budget and the ram picks one wild excursion per city, respect grows and the "
     "trip runs like a well-drilled expedition."},
    {"Aries and Aquarius",
     "Ask the water bearer for a plan and you get an experiment; ask the ram and you get a race. "
     "Sporting trips suit them both, whether that is a marathon abroad or a cycling tour along a "
     "coast, and Uranus adds odd ideas such as a week at a turtle rescue station, which the ram "
     "gladly joins. Trouble starts when the ram wants a decision now and the water bearer drifts "
     "off alone. A little space each day keeps this friendly pair in high spirits."},
    {"Aries and Pisces",
     "The fish drifts and the ram charges, which sounds hopeless until they find water. Pisces "
     "loves mountain trips and water sports, Aries loves a thrill, so kayaking a glacial river in "
     "the hills can please both. Trouble starts when the ram's bluntness bruises the dreamy fish. "
     "Softer words and slower mornings help a great deal."},
    {"Taurus and Taurus",
     "Two bulls travel at the pace of a good meal, and neither of them minds. Venus gives both a "
     "love of beautiful things, so they pick a city with galleries, long cafe terraces and one "
     "chic hotel they will gladly return to every year. Being fixed earth, they resist change, and "
     "a canceled train can sour a whole afternoon. They do best with a comfortable base, few "
     "transfers and a standing table at the place with the best bread in town."},
    {"Taurus and Gemini",
     "The twins want to see six neighborhoods before lunch; the bull wants to see one, properly. "
     "Mercury and Venus can share a city, though, if the twins scout the trendy corners and the "
     "bull chooses where they eat. Their arguments are about pace, not taste. A museum pass and a "
     "loose timetable let both of them enjoy the culture."},
    {"Taurus and Cancer",
     "Earth and water make a cosy pair, and their holidays feel like a second home. The crab loves "
     "harbors and a gentle boat ride; the bull loves a lovely setting and fine local food. Put "
     "them on a canal barge through wine country, with a galley stocked from village markets, and "
     "they are content for a week. Both can sulk when plans go wrong, the crab with moods and the "
     "bull with silence, yet they forgive quickly over a picnic on the deck."},
    {"Taurus and Leo",
     "Both fixed and both fond of luxury, they agree on the hotel long before they agree on "
     "anything else. The lion wants the most talked-about rooftop in town, the bull wants the "
     "softest mattress and the quietest spa. Venus and the Sun give them taste to spare, but "
     "stubbornness too, and a debate over the bill can last through dessert. With a generous "
     "budget and a promise to take turns choosing, they enjoy a glossy, well-fed trip."},
    {"Taurus and Virgo",
     "A pair of earth signs plans a calm, sensible and quietly delightful journey. The maiden "
     "researches the walking routes and the eco-lodge; the bull tracks down the farm shop and the "
     "local cheese. They enjoy a cultural stop or two, perhaps an old monastery or a craft museum. "
     "The only snag is the maiden's fussing against the bull's wish to relax. A slow countryside "
     "trip suits them down to the ground."},
    {"Taurus and Libra",
     "Venus rules them both, so this pair travels in search of beauty. The scales want a white "
     "beach and good shopping streets; the bull wants fine art, fine food and a chic spot to be "
     "seen in. They agree on style but not on speed, because the scales change their minds hourly "
     "while the bull settles in and refuses to budge. A coastal town with boutiques, a decent "
     "gallery and a terrace for long dinners gives both of them what they came for."},
    {"Taurus and Scorpio",
     "Opposites across the zodiac, the bull and the scorpion are both fixed and fiercely loyal. "
     "The scorpion craves an exotic, slightly risky destination; the bull wants comfort and "
     "culture. A remote jungle lodge with an excellent kitchen might please them both. Jealousy or "
     "stubbornness can flare, but deep trust is their strength on the road."},
    {"Taurus and Sagittarius",
     "Here the homebody meets the wanderer. The archer, ruled by expansive Jupiter, wants to hike "
     "a mountain range with everything on one back, or head out to sea at dawn after marlin. The "
     "bull prefers a lovely city, a soft bed and an evening at the theater. Their quarrels are "
     "about comfort: the archer calls the bull lazy, the bull calls the archer reckless. A trip "
     "that starts with a few nights of trekking and ends in a stylish guesthouse shows each why "
     "the other's way has its charm."},
    {"Taurus and Capricorn",
     "Earth with earth gives a steady, rewarding journey. The goat likes famous landmarks, "
     "learning something new and a touch of luxury; the bull likes culture and a stylish hotel. "
     "Saturn and Venus together mean a clever budget spent only on what matters. They can grow too "
     "cautious and skip a spontaneous detour. Even so, a well-planned tour of historic cities with "
     "fine dinners leaves them satisfied and already sketching next year."},
    {"Taurus and Aquarius",
     "Two fixed signs with very different ideas of a holiday: that is the challenge here. The "
     "water bearer, ruled by Uranus and Saturn, likes eco-projects, marathons, bike races and "
     "off-grid cabins with solar panels. The bull wants velvet chairs, a fine restaurant and a "
     "gallery or two. Stubbornness is shared, so a disagreement can last the whole trip. The way "
     "through is curiosity: the bull tries one sporting weekend, the water bearer accepts one "
     "stylish city break, and both find the other's world more interesting than they feared."},
    {"Taurus and Pisces",
     "The fish brings imagination, the bull brings comfort, and the trip feels like a gentle "
     "daydream. Pisces loves mountain air and water sports, while Taurus likes pretty towns and "
     "good food. A lakeside village in the Alps, with swimming by day and fondue at night, is "
     "close to perfect. The bull may find the fish vague about plans, but its kindness wins "
     "through, and they return home rested and close."},
    {"Gemini and Gemini",
     "Four twins, in effect, and every one of them is talking. Two Geminis chase the newest "
     "neighborhoods, pop-up galleries and islands no one has heard of, swapping ideas at Mercury "
     "speed. Boredom is their enemy and chaos their companion: nobody booked the hostel. If one of "
     "them keeps the passports, they will have the most talkative, curious trip imaginable."},
    {"Gemini and Cancer",
     "The twins flit, the crab nests. Mercury sends the Gemini toward trendy quarters and unknown "
     "destinations; the Moon draws the Cancer back to the water and to places rich in family or "
     "national history. The crab may feel hurried and the twins may feel held back. Yet a sailing "
     "trip along a coast of small ports works nicely: a new harbor each day for the twins, a snug "
     "cabin and a familiar rhythm for the crab. Kindness about moods turns their differences into "
     "balance."},
    {"Gemini and Leo",
     "Air fans fire, and both signs love to be where the action is. The lion heads for the "
     "glamorous rooftop lounge; the twins want the hidden bar nobody has reviewed yet. Mercury's "
     "chatter and the Sun's warmth make them the life of any table. They may compete for the "
     "spotlight, but a city that never sleeps keeps both grinning."},
    {"Gemini and Virgo",
     "Mercury rules both of them, so this is a trip of notebooks, maps and nonstop commentary. The "
     "twins chase trendy cafes and little-known quarters; the maiden prefers a careful museum day "
     "and an ecological tour with a knowledgeable guide. Sparks fly over method: the twins' plans "
     "scatter like loose pages, and the maiden's lists feel like homework. Pick a shared theme, "
     "such as old libraries or bird reserves, and the talk turns from quarrel to delight."},
    {"Gemini and Libra",
     "Two air signs make a breezy, sociable pair. The scales want a beach and a shopping street; "
     "the twins want the town nobody has discovered. Libra's Venus charm and Gemini's Mercury wit "
     "win friends everywhere. Indecision is the risk, since nobody picks a place for dinner, yet "
     "the trip stays light and full of talk."},
    {"Gemini and Scorpio",
     "Curiosity meets intensity. Gemini loves the unknown and the trendy, Scorpio wants the exotic "
     "and the slightly dangerous, and where those overlap lies a thrilling trip: night markets in "
     "a far-off port, a cave swim, a guide who tells secrets. Friction comes when the twins flit "
     "from idea to idea and the scorpion reads it as shallow interest. Honest talk and a touch of "
     "mystery keep them intrigued."},
    {"Gemini and Sagittarius",
     "Opposite signs, both mutable and both restless, so the route is rewritten daily. The archer "
     "wants to backpack across a country or climb a pass above the clouds; the twins want to chat "
     "with every stranger on the way up. Jupiter's optimism meets Mercury's curiosity, and the "
     "plans swell by the hour. They may forget the sunscreen and the visa, but no couple has more "
     "fun getting lost."},
    {"Gemini and Capricorn",
     "Saturn keeps a timetable and Mercury loses it. The goat wants a reliable plan, classic "
     "sights and a guide who knows the dates; the twins want somewhere new and unknown. The goat "
     "may find the twins flighty, the twins may find the goat rigid. Mixing a guided educational "
     "tour in the mornings with free afternoons for wandering lets each of them enjoy the other."},
    {"Gemini and Aquarius",
     "For this airy pair, travel is an idea as much as a place. The water bearer loves eco-trips "
     "and sporting events; the twins love culture and unknown corners. Uranus and Mercury together "
     "produce a flood of plans, from a solar-powered hostel to a chess festival in a remote "
     "mountain town. They rarely argue, though both can turn cool and detached when tired. A "
     "shared cause, like a week volunteering on a conservation project, deepens their bond."},
    {"Gemini and Pisces",
     "Both mutable, they change plans easily, which is lovely and also risky. The fish longs for "
     "mountains and water sports; the twins want to explore trendy and unknown spots. Mercury "
     "talks, Neptune dreams, and they may end up drifting in a lakeside town for days, forgetting "
     "the train they meant to catch. The fish can feel unheard if the twins chatter too much. A "
     "little tenderness and a shared lake swim at sunrise keep the mood soft."},
    {"Cancer and Cancer",
     "Two crabs travel like a little family, even when it is only the two of them. The Moon makes "
     "them sensitive and nostalgic, so a trip to a national monument or to the village their "
     "grandparents left moves them both to tears. A boat holiday on a quiet lake or a sheltered "
     "coastline suits them perfectly. Their moods can swing in unison, which makes for the odd "
     "grumpy day, but they look after each other and come home closer."},
    {"Cancer and Leo",
     "The Moon and the Sun share the journey: one shy and reflective, one radiant and proud. The "
     "lion craves luxury and a little glamour, while the crab wants the water and a homely feel. A "
     "chartered yacht with a good chef answers both wishes at once. The lion may hog the spotlight "
     "at the captain's table and the crab may retreat to the cabin, yet the lion's generosity and "
     "the crab's care make each feel treasured."},
    {"Cancer and Virgo",
     "Water and earth make a gentle, practical team. The maiden drafts an ecological tour with "
     "careful notes on wildlife; the crab wants a boat ride and a visit to a site of national "
     "pride. Both enjoy a slow, thoughtful pace. The maiden's critiques can sting the sensitive "
     "crab, and the crab's moods puzzle the tidy maiden. A river cruise with nature walks and "
     "museum stops along the banks pleases them both."},
    {"Cancer and Libra",
     "Both cardinal, each wants to lead in a different way. The scales dream of sand, sunshine and "
     "boutiques; the crab wants a boat and somewhere that means something. A seaside town with a "
     "working harbor and a smart shopping street satisfies both. The crab's moods and the scales' "
     "indecision might clash, but Venus and the Moon bring grace to any standoff."},
    {"Cancer and Scorpio",
     "Two water signs who understand each other without a word. The scorpion longs for adventure "
     "and exotic shores, the crab for the sea and places that carry a nation's memory. A diving "
     "trip to a remote island, followed by a quiet visit to its old fort, could stay with them for "
     "life. Emotions run deep here, and a jealous moment or a sulk can cloud a whole day. Their "
     "loyalty is powerful, though, and the journey becomes a private, tender adventure."},
    {"Cancer and Sagittarius",
     "Jupiter sends the archer roaming while the Moon pulls the crab home. Still, they share a "
     "love of the water: Sagittarius goes wild for deep-sea fishing and Cancer for anything that "
     "floats, so a fishing charter out of a cosy harbor town suits both. The archer's bluntness "
     "and itchy feet can leave the crab feeling insecure. If the archer checks in often and the "
     "crab dares one mountain hike, this unlikely couple grows a lot."},
    {"Cancer and Capricorn",
     "Two cardinal signs mean two people who each expect to steer, so the crab and the goat should "
     "settle early who books the boat and who reads the museum plaque. A week on a historic "
     "coastline suits them both: harbor cruises for the Moon-led crab, guided walks round old "
     "forts for Saturn's goat. They may clash over pace, since the goat plans by the hour and the "
     "crab by mood, yet each ends the trip feeling looked after."},
    {"Cancer and Aquarius",
     "The water bearer wants to hike out to a wind farm or cheer at a stadium abroad; the crab "
     "would rather sail along a home coast and visit the monument where a grandparent once "
     "marched. Water and air do not share a map easily, and the crab can feel that its Uranian "
     "partner drifts off into ideas just when it wants closeness. Their best trip is a lake region "
     "with a rowing regatta: sport and ecology for one, boats and local pride for the other, and a "
     "quiet cabin for both."},
    {"Cancer and Pisces",
     "Moods pass between these two water signs without a word, which makes long days on the move "
     "unusually gentle. The fish longs for snorkelling or a high mountain lake, the crab for a "
     "family boat and a flag-lined harbor town. Trouble comes only when nobody decides; the "
     "cardinal crab should take the wheel while the fish keeps the evenings dreamy and slow, with "
     "supper on deck."},
    {"Leo and Leo",
     "When lions travel in pairs there are two suns in one sky, each expecting the best suite. "
     "They agree instantly on the destination: somewhere glamorous, with rooftop bars, a famous "
     "opera house and a beach club where people dress for dinner. The fixed pride of each can turn "
     "a small dispute about a restaurant into a standoff, so they do well to take turns holding "
     "court. When they do, the trip becomes a generous, golden parade of photos, late nights and "
     "compliments traded across candlelit tables."},
    {"Leo and Virgo",
     "The lion books a five-star resort; the maiden quietly checks its recycling policy and finds "
     "a nature reserve down the road. Fire and earth work at different speeds, and Virgo's careful "
     "budget can sting a Sun-ruled partner who likes to splurge. Yet the maiden's research is what "
     "makes the lion's grand plans actually run, and a morning among guided ruins followed by a "
     "lavish dinner keeps both content."},
    {"Leo and Libra",
     "Sun-fire and Venus-air flatter each other, and this couple travels like the cover of a "
     "glossy magazine. A seaside city with designer boutiques, a chic promenade and a beach at the "
     "end of every afternoon is their natural choice. The only quarrels are over the bags: who "
     "pays for the shopping, and whose outfit gets the better photo. The scales have charm enough "
     "to smooth it all over."},
    {"Leo and Scorpio",
     "With iron wills on both sides, the lion and the scorpion can make a trip feel like a "
     "contest. The lion wants to be seen at a stylish resort, while the scorpion wants to vanish "
     "into a jungle, dive an unnamed reef or sleep in a remote eco-lodge. Neither gives ground "
     "lightly, so the smart compromise is an exotic island with a luxury hotel on the coast and a "
     "wild interior behind it. Once they stop sparring, Pluto's intensity and the Sun's warmth "
     "make the nights unforgettable."},
    {"Leo and Sagittarius",
     "Here are two fire signs who say yes before the question is finished. The archer dreams of a "
     "backpack trek across a mountain range or a day chasing marlin on the open sea; the lion "
     "would happily join, provided the trek ends at a grand lodge with a spa. Jupiter makes the "
     "archer restless and blunt, and the lion does not enjoy hearing that its luggage is "
     "ridiculous. Still, their laughter is loud, their energy matches, and a trip mixing rugged "
     "days with stylish evenings leaves both glowing and plotting the next one before they are "
     "home."},
    {"Leo and Capricorn",
     "A shared weakness for luxury gives the lion and the goat more common ground than people "
     "expect. The goat wants a famous landmark and a proper guided tour; the lion wants to be "
     "photographed in front of it in something elegant. Saturn counts the costs while the Sun "
     "spends, so money talk can chill the mood. A classic city break in a grand old hotel usually "
     "satisfies both."},
    {"Leo and Aquarius",
     "As opposite signs, the lion and the water bearer are drawn to each other and puzzled by each "
     "other in equal measure. One wants velvet ropes and a table with a view; the other wants to "
     "volunteer on a turtle beach or catch an unusual sporting final. Fixed pride on both sides "
     "can stall plans for days. The answer is a trip of alternating days, a gala evening for one "
     "and a bike tour of a green island for the other, and back home their contrasts turn out to "
     "be the best stories."},
    {"Leo and Pisces",
     "The fish drifts toward a quiet mountain village or a lagoon for paddleboarding, while the "
     "lion hunts for the happening spot with music till dawn. Fire can dry out water, and the "
     "lion's need for an audience may tire a gentle Neptune partner. But the fish adores the "
     "lion's warmth, and the lion loves being adored. A lakeside resort with both nightlife and "
     "calm coves lets them shine."},
    {"Virgo and Virgo",
     "Colour-coded packing lists and a station reached twenty minutes early: for a pair of maidens "
     "this is bliss, not fuss. They love a slow walking tour of museums, a certified eco-farm stay "
     "where they can learn the crop rotation, and local trains that run on time. Mercury makes "
     "them sharp critics, and without care every meal turns into a review. Left to enjoy rather "
     "than inspect, they have a calm, clever trip with nothing forgotten."},
    {"Virgo and Libra",
     "The scales want a white sandy beach and an afternoon among boutiques; the maiden wants a "
     "guided hike through a coastal nature park. Earth and air can misread each other, and Virgo "
     "may find Libra undecided about even a cafe. Yet both value good manners and tidy plans, and "
     "a Mediterranean town with old churches, a morning market, a string of small boutiques and a "
     "quiet bay gives each exactly enough."},
    {"Virgo and Scorpio",
     "Ecological tours delight both signs, so a rainforest reserve or a coral research station "
     "suits them from the start. The scorpion pushes for something more daring, a night dive or a "
     "remote river, while the careful maiden checks the safety record twice. Earth steadies water "
     "here, and the scorpion trusts Virgo's preparation more than it admits. Expect deep "
     "conversations, few arguments and a shared notebook full of birds, orchids and the tracks of "
     "animals they never quite saw."},
    {"Virgo and Sagittarius",
     "Both signs are mutable and adapt on the road, yet they adapt in very different ways. The "
     "archer wants to shoulder a backpack and cross a country with no fixed route, sleeping "
     "wherever dusk finds it; the maiden wants to know where tonight's bed is. Jupiter's optimism "
     "can look like carelessness to Mercury's meticulous planner. A long-distance trail with "
     "booked huts, guided cultural stops and the odd unplanned detour the archer can call its own "
     "keeps the peace."},
    {"Virgo and Capricorn",
     "Earth meets earth, and the trip runs like clockwork, tickets printed and bags weighed the "
     "night before. The goat picks a city known for its universities and museums, the maiden adds "
     "a botanical garden and a green tour outside town. They may argue over whether a night in a "
     "luxury hotel has been earned, Saturn saying yes and Mercury asking for the receipt. Mostly, "
     "though, each is quietly delighted to travel with someone just as sensible."},
    {"Virgo and Aquarius",
     "On paper this is an odd pairing, yet the maiden and the water bearer share one great "
     "passion: ecological travel. Give them a wildlife reserve, a carbon-neutral lodge or a "
     "volunteer week planting trees, and they will work side by side for hours. The water bearer "
     "also craves a marathon abroad or a cycling race, and the maiden may grumble about the "
     "crowds. Fixed air can be stubborn about its ideas; mutable earth can nitpick the details. "
     "With a shared cause and a tidy itinerary, though, they travel thoughtfully and surprisingly "
     "easily."},
    {"Virgo and Pisces",
     "Opposites on the zodiac wheel, the maiden plans and the fish drifts. Pisces dreams of a "
     "mountain retreat or a week of kayaking and snorkelling in some clear bay; Virgo wants a "
     "cultural itinerary of churches and libraries with an eco-lodge at the end. The fish may feel "
     "criticised, the maiden ignored when plans dissolve. Once they accept the difference it "
     "becomes a gift: Virgo keeps them safe, Pisces keeps the wonder alive, and both come home a "
     "little softer."},
    {"Libra and Libra",
     "Two sets of scales can spend a whole evening politely deciding where to go, each too "
     "gracious to insist. Once they choose, usually a stylish beach with a famous shopping street "
     "a short stroll away, the trip is charming, social and pretty as a postcard. Both are "
     "cardinal and like to lead, but both dislike conflict, so tension hides behind smiles. Venus "
     "rules them both, and they bond over beautiful hotels, long lunches and new clothes; they "
     "only need someone to make the final call on the menu."},
    {"Libra and Scorpio",
     "The scales seek a bright beach and lively markets; the scorpion wants an exotic destination "
     "with caves, jungle and secrets. Air and water move differently, and Libra's easy "
     "friendliness with strangers can stir the scorpion's jealousy. Even so, Venus and Pluto share "
     "a taste for beauty with an edge. An island in the tropics, with a smart resort for the "
     "scales and a wild dive site for the scorpion, gives them sunsets they will talk about for "
     "years."},
    {"Libra and Sagittarius",
     "Air fans the archer's fire, and the two make cheerful, curious companions. The archer wants "
     "deep sea fishing and a hike into the hills; the scales would prefer a beach lounger and a "
     "boutique street. Jupiter's bluntness can ruffle Libra's sense of grace. But both love "
     "people, and a coastal town with charter boats at the pier, a soft beach and a lively market "
     "lets them split up each morning and meet again each evening over grilled fish."},
    {"Libra and Capricorn",
     "The scales and the goat, both cardinal and both used to setting the course, often clash over "
     "style. Saturn's goat wants a famous landmark, a lecture on its history and a reliable luxury "
     "hotel; Venus's scales want the beach and the shopping arcade. Libra finds Capricorn stiff, "
     "and Capricorn finds Libra frivolous. Yet both appreciate quality, and a refined capital on "
     "the sea, with galleries, designer shops and a good guide, wins them both over."},
    {"Libra and Aquarius",
     "Two air signs travel with light luggage and lighter moods, chatting from the airport to the "
     "hotel. The water bearer wants an eco-village or a major sporting event; the scales want a "
     "beach and a bazaar. They argue mildly about how much to spend and how many new friends to "
     "invite to dinner. Uranus makes the water bearer unpredictable, which the scales find more "
     "exciting than annoying. Between the cafes, the matches and the markets, they hardly ever run "
     "out of things to say."},
    {"Libra and Pisces",
     "Venus and Neptune both worship beauty, so the scales and the fish want a trip that looks "
     "like a painting. Libra pictures a sunlit beach and stylish shops full of linen and silver; "
     "Pisces pictures a mountain lake or a surfing lesson in clear water. Neither enjoys making "
     "decisions, and the plan may still be open on the morning of departure. If someone books "
     "early, though, they share a soft, romantic holiday, full of art, music and long "
     "conversations by the water that last well past midnight."},
    {"Scorpio and Scorpio",
     "Put two scorpions in a dugout canoe and they will paddle straight for the least-mapped bend "
     "of the river. Cave dives, hidden temples and a week deep in the rainforest thrill them both, "
     "and neither asks for a sun lounger. They understand each other's silences, but with fixed "
     "water on both sides, a grudge about a missed ferry can outlast the crossing. When trust runs "
     "high, no couple explores more fearlessly, and the secrets they uncover together bind them "
     "closer."},
    {"Scorpio and Sagittarius",
     "The scorpion wants to go deep, the archer wants to go far. One dreams of an exotic reef "
     "dive, the other of a cross-country trek or a deep sea fishing boat at dawn, rods bent and "
     "spray flying. The archer's blunt honesty and love of freedom can unsettle Pluto's private, "
     "intense partner. Still, both crave adventure, and a rugged expedition through a remote "
     "region, with wild camping under strange stars and a few surprises, shows each of them the "
     "other's courage at its best."},
    {"Scorpio and Capricorn",
     "Water and earth make a steady, private pair, and these two are happiest away from noisy "
     "crowds, even if the goat insists on seeing the famous sights at least once. Capricorn plans "
     "the educational side: a tour of an ancient city, a museum with a knowledgeable guide, a "
     "comfortable luxury hotel. Scorpio adds the wild side, perhaps a rainforest trek or a diving "
     "trip somewhere exotic. Both are strong-willed, and Saturn's caution may clash with the "
     "scorpion's thirst for risk. Yet they trust each other deeply, and the trip usually ends with "
     "plans for a longer one."},
    {"Scorpio and Aquarius",
     "Fixed water meets fixed air, and neither moves easily once it has decided. The scorpion "
     "wants an exotic hideaway, the water bearer an eco-project or a big sporting weekend, and "
     "both defend their choice with conviction. Uranus prizes freedom, Pluto prizes closeness, so "
     "time in the hotel room can become a quiet struggle. Yet they share a love of ecological "
     "travel, and a remote nature reserve, with wildlife tracking by day and long, strange "
     "conversations by night, can turn a difficult match into a fascinating one."},
    {"Scorpio and Pisces",
     "Almost instinctively in tune, the scorpion and the fish travel inside a private world of "
     "their own. The fish loves mountain air and water sports, the scorpion loves exotic coasts "
     "and adventure, so a tropical island with volcanic peaks and warm reefs is close to perfect. "
     "The scorpion leads, sometimes too firmly, and the fish may slip away to avoid conflict. With "
     "gentle patience on both sides, this becomes one of the most romantic journeys two water "
     "signs can share, full of snorkelling, sunsets and quiet talk."},
    {"Sagittarius and Sagittarius",
     "A pair of archers is rarely in one place for long. They will sign up for a mountain trek, a "
     "deep sea fishing trip and a month of cross-country backpacking without checking a calendar, "
     "and then ask what else is on offer. Jupiter makes them both generous and optimistic, so the "
     "budget tends to vanish early and nobody minds very much. The risk is that each wanders off "
     "on a separate adventure and forgets to tell the other. Agreeing on a few meeting points "
     "keeps them together, and their shared sense of humor turns missed buses and leaking tents "
     "into favorite stories."},
    {"Sagittarius and Capricorn",
     "The archer and the goat are neighbors on the zodiac wheel but see travel very differently. "
     "Jupiter's archer wants to wander with a backpack, climb a peak and fish the open sea, while "
     "Saturn's goat prefers a well-known destination, a solid plan and a comfortable hotel at the "
     "end of each day. The goat thinks the archer careless; the archer thinks the goat too "
     "serious. A mountain trip can unite them: the goat climbs methodically, the archer charges "
     "ahead, and both reach the summit. Add an educational stop or two, a monastery library "
     "perhaps, and they find real harmony."},
    {"Sagittarius and Aquarius",
     "Fire and air, freedom and originality: this is a lively, unconventional pair. The water "
     "bearer wants a sporting trip or a green project abroad, say a cycling race or a "
     "reforestation week, and the archer would happily add a backpacking leg across the nearest "
     "border. Both need space, which keeps the peace, though Uranus's stubborn ideas can clash "
     "with Jupiter's cheerful certainty. With a flexible route, unusual lodgings and a match or "
     "two in a foreign stadium, they have the kind of trip that friends envy."},
    {"Sagittarius and Pisces",
     "Jupiter rules the archer and co-rules the fish, so both share a generous, wandering spirit. "
     "They could happily spend a summer in the mountains, the archer hiking the ridges and the "
     "fish lingering by the lakes, or a week at sea, one casting for tuna and the other swimming "
     "off the stern. Both are mutable and easygoing, but fire and water move at different speeds, "
     "and the fish may feel swept along by the archer's restless pace. With a few slow days built "
     "in, perhaps at a mountain hut above a lake, they share a dreamy, open-ended journey that "
     "feels almost spiritual."},
    {"Capricorn and Capricorn",
     "Give a pair of goats a map and they will return it annotated, costed and color-tabbed. They "
     "love educational trips, famous sights and a touch of luxury, and a cultural capital with "
     "serious museums, an old university and an excellent hotel suits them perfectly. Saturn makes "
     "them cautious and hard-working, so they may forget to rest and spend too long answering work "
     "emails from the lobby. Once they allow themselves to relax, perhaps over a long dinner with "
     "no agenda, their shared respect for tradition and quality makes the trip deeply satisfying."},
    {"Capricorn and Aquarius",
     "Saturn rules the goat and co-rules the water bearer, so there is more understanding here "
     "than the difference in elements suggests. The goat wants a popular tourist site and an "
     "educational tour; the water bearer wants an eco-trip or a sporting event. They may argue "
     "about rules, since the goat follows them and the water bearer questions them. Queues for "
     "famous views test the water bearer's patience too. A trip to a modern city with strong "
     "history, a green district and a big match in the evening balances their tastes well."},
    {"Capricorn and Pisces",
     "Earth gives the fish a shore to return to, and water softens the goat's hard edges. Pisces "
     "dreams of mountain walks and water sports, while Capricorn plans museum visits and a luxury "
     "hotel. The goat can seem strict, the fish vague, but they complement each other kindly, each "
     "lending what the other lacks. An alpine lake town with a grand old hotel, a small museum for "
     "the goat and kayaks to rent for the fish makes a gentle, satisfying holiday for both."},
    {"Aquarius and Aquarius",
     "Nobody else would dream up the trip two water bearers plan: a solar-powered village, a "
     "little-known sports tournament, a nature reserve reached only by bicycle. They love freedom "
     "and ideas, and they need lots of both. Fellow travelers may find them odd; they take that as "
     "a compliment. Being fixed, each may hold firmly to a private plan, and conversations can "
     "turn into debates. Still, they understand each other's need for independence, and exploring "
     "separately by day and sharing discoveries by night feels just right."},
    {"Aquarius and Pisces",
     "The water bearer thinks, the fish feels, and together they make an imaginative travel pair. "
     "Uranus and Neptune both lean toward the unusual, so nothing about their holiday is likely to "
     "be ordinary. Aquarius wants eco-tourism or a sports event; Pisces wants mountains and water "
     "sports. Air can seem cool to the sensitive fish, and the fish's moods can puzzle the water "
     "bearer. But both are idealistic and open-minded, and a trip to a wild coastal park, with "
     "surfing, hiking and a visit to an environmental project, gives them common ground."},
    {"Pisces and Pisces",
     "When both partners are fish, the holiday drifts along like a current: clear seas, gentle "
     "mountain paths and nobody checking the time. Neptune gives them boundless imagination and "
     "little interest in planning, so a missed train or a forgotten passport is likely. But they "
     "forgive easily, and a week of diving off a quiet island or hiding in a wooden chalet above "
     "the snowline becomes a shared dream, soft, spontaneous and full of beauty."},
}};

std::optional<int> findPairRow(std::string_view sign1, std::string_view sign2) {
    const std::string title = std::string(sign1) + " and " + std::string(sign2);
    const std::string reversed = std::string(sign2) + " and " + std::string(sign1);
    for (int r = 0; r < static_cast<int>(PairTable.size()); ++r) {
        if (PairTable[r].Name == reversed || PairTable[r].Name == title)
            return r;
    }
    return std::nullopt;
}

} // namespace quenlow
